#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qs::layers {

// The layers of the code, lowest first, and what each may include:
//
//   runtime                       nothing of ours
//   platform, properties,
//   account, art                  runtime
//   client                        account, art, runtime
//   engine math                   account (no display: the simulator links it alone)
//   game math                     engine math, account
//   table                         game math, engine math, account
//   engine                        engine math, client, art, account, runtime
//   game                          its game math, engine, and what the engine may include
//   game pages                    table, game, and what a game may include
//   lobby                         client, art, account, runtime
//   app, tools                    every layer under src/
//   slotsim                       table, game math, engine math, account
//
// "engine math" is src/slots/engine/math/, "engine" the rest of
// src/slots/engine/. A game is a folder src/slots/games/GAME/: its math/
// folder and its registration header GAME.h are its game math, the rest
// (page/, art/, sounds/) its game layer. "table" is the table of games and
// the registry's math (src/slots/games/slot_game_table.h, registry/math/),
// "game pages" the registry's pages (registry/page/). A game's folder reaches
// into no other game's: what two games share lives in the engine.

// A quoted include that the layers refuse: where it is and why.
struct Fault {
    std::string file;  // from the root, e.g. "src/runtime/clock.cpp"
    int line = 0;      // from 1
    std::string include;
    std::string why;
};

// Every fault in the sources (.h and .cpp) under root/src and root/tools. A
// quoted include resolves beside its file first, then under root/src; a
// source in no layer, or an include that resolves nowhere, is a fault too.
std::vector<Fault> includeFaults(const std::filesystem::path& root);

std::string describe(const Fault& fault);

}  // namespace qs::layers
