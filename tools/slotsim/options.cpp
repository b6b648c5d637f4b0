/*
 * Turns command-line words into an Options, or into a message saying what is wrong, and holds the
 * usage text. parseOptions picks the command first, then takes the options from left to right.
 * Each name is looked up in optionCommands, to see whether the command accepts it, and then either
 * sets a flag or goes with its value to a setter from valueOptions. Rules that join several
 * options wait for checkCommand, after the last word, so the order of options does not matter to
 * them. Parsing stops at the first error, and an empty error string means success.
 */
#include "options.h"

#include "account/random_source.h"
#include "slots/engine/math/double_up.h"
#include "slots/games/registry/math/slot_games.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace qs::slotsim {

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so "12x" leaves rest short of end and fails. Empty text, a leading space or plus
// sign and a value too large for Number fail too. The value is left as it was when no number could
// be read, but "12x" has already stored 12.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// Cuts the text at its commas into exactly four parts, each a whole number from -1 to 2. On
// failure some of the array may already be filled, so callers pass a scratch array.
bool parsePirates(const std::string& text, std::array<int, 4>& pirates) {
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i == 3;
        // The first three parts must end at a comma and the fourth must not. "1,2,0" fails at the
        // third part, where no comma follows, and "1,2,0,1,2" at the fourth, where one does.
        if (last != (comma == std::string::npos)) {
            return false;
        }
        const std::string part = text.substr(start, last ? std::string::npos : comma - start);
        if (!parseNumber(part, pirates[i]) || pirates[i] < -1 || pirates[i] > 2) {
            return false;
        }
        // After the fourth part comma is npos and this wraps round to 0, which is harmless because
        // the loop ends there.
        start = comma + 1;
    }
    return true;
}

// The games' ids, smallest first: "1, 13, 14, 17, 18 or 69".
std::string gameIdsText() {
    // Sorts a copy, so the order of slotGameIds itself stays as declared.
    std::array<int, slotGameIds.size()> ids = slotGameIds;
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The test for the first id comes before the one for the last, so a list of one id would
        // get no separator at all.
        text += (i == 0 ? "" : i + 1 == ids.size() ? " or " : ", ") + std::to_string(ids[i]);
    }
    return text;
}

using Setter = std::function<std::string(Options&, const std::string&)>;

// Options that take a value: each checks and stores it, or says what is wrong.
const std::map<std::string, Setter>& valueOptions() {
    // Built on the first call and shared from then on. A setter may write its field before the
    // range check refuses the value; this is allowed because parseOptions returns at once on a
    // message and main then ends the run.
    static const std::map<std::string, Setter> setters{
        {"--game", [](Options& o, const std::string& v) {
             // The lookup matters beyond the message: later code such as ParBuilder dereferences
             // findSlotMath's result without testing it.
             return parseNumber(v, o.game) && findSlotMath(o.game) ? "" : "--game must be one of " + gameIdsText();
         }},
        {"--lines", [](Options& o, const std::string& v) {
             return parseNumber(v, o.lines) && o.lines >= 1 && o.lines <= 9 ? "" : "--lines must be 1 to 9";
         }},
        {"--bonus-symbol", [](Options& o, const std::string& v) {
             int symbol = 0;
             // Parsed into a local, so a refused value leaves the optional empty. An empty
             // optional means the option was not given, which differs from a given -1.
             if (!parseNumber(v, symbol) || symbol < -1 || symbol > 8) {
                 return "--bonus-symbol must be -1 to 8";
             }
             o.bonusSymbol = symbol;
             return "";
         }},
        {"--pirates", [](Options& o, const std::string& v) {
             std::array<int, 4> pirates{};
             if (!parsePirates(v, pirates)) {
                 return "--pirates must be four rows -1 to 2 joined by commas, e.g. -1,0,2,-1";
             }
             o.pirates = pirates;
             return "";
         }},
        {"--spins", [](Options& o, const std::string& v) {
             return parseNumber(v, o.spins) && o.spins > 0 ? "" : "--spins must be a positive whole number";
         }},
        {"--seed", [](Options& o, const std::string& v) {
             // The seed is unsigned, and from_chars takes no minus sign for such a type, so "-1"
             // is refused instead of wrapping to a huge seed.
             return parseNumber(v, o.seed) ? "" : "--seed must be a whole number of 0 or more";
         }},
        {"--threads", [](Options& o, const std::string& v) {
             return parseNumber(v, o.threads) && o.threads >= 1 && o.threads <= 256 ? "" : "--threads must be 1 to 256";
         }},
        {"--bet", [](Options& o, const std::string& v) {
             return parseNumber(v, o.bet) && o.bet >= 1 && o.bet <= 300 ? "" : "--bet must be 1 to 300";
         }},
        {"--bank", [](Options& o, const std::string& v) {
             return parseNumber(v, o.bank) ? "" : "--bank must be a number of money units";
         }},
        {"--in-play-spins", [](Options& o, const std::string& v) {
             return parseNumber(v, o.inPlaySpins) && o.inPlaySpins > 0 ? ""
                                                                        : "--in-play-spins must be a positive whole number";
         }},
        {"--double-up", [](Options& o, const std::string& v) {
             // The two words are tried before the number, whose range starts at 1: "0" is refused,
             // and no doubling is asked for with "never". Both returns spell out std::string
             // because a lambda with no declared return type needs all its returns to agree.
             if (v == "never" || v == "always") {
                 o.doubleUps = v == "never" ? 0 : maxDoublings;
                 return std::string();
             }
             return parseNumber(v, o.doubleUps) && o.doubleUps >= 1 && o.doubleUps <= maxDoublings
                        ? std::string()
                        : "--double-up must be never, always or 1 to " + std::to_string(maxDoublings);
         }},
        {"--format", [](Options& o, const std::string& v) {
             o.format = v;
             return v == "md" || v == "html" ? "" : "--format must be md or html";
         }},
    };
    return setters;
}

// Checks what no single setter can see: options that are missing, that do not fit the game or that
// exclude each other. It needs the finished Options, so it runs once after the loop.
std::string checkCommand(const Options& options, bool sawBank) {
    // 0 is the field's default, so it stands for a command line without --game.
    if (options.game == 0) {
        return "--game is required";
    }
    if (options.command == Command::eval) {
        // Tests whether the option was given, not its value, so even --bonus-symbol -1 is refused
        // for another game.
        if (options.bonusSymbol && options.game != Tombaleth::id) {
            return "--bonus-symbol applies to game " + std::to_string(Tombaleth::id) + " only";
        }
        if (options.pirates && options.game != Pirrano::id) {
            return "--pirates applies to game " + std::to_string(Pirrano::id) + " only";
        }
        return "";
    }
    // The --spins setter refuses 0, so a 0 here can only mean that the option was left out. Only
    // simulate insists on it; for par, runPar replaces the 0 with parDefaultSpins.
    if (options.command == Command::simulate && options.spins == 0) {
        return "--spins is required";
    }
    // bank has a usable default of 20000, so its value cannot tell whether --bank was typed; the
    // caller's flag does.
    if (sawBank && options.uncapped) {
        return "--bank and --uncapped exclude each other";
    }
    return "";
}

// The commands each option belongs to.
const std::map<std::string, std::vector<Command>>& optionCommands() {
    using enum Command;
    // Every name here must also have a setter in valueOptions or be one of the three flags
    // parseOptions sets itself. A new option that takes a value needs an entry in both maps, or
    // the at() lookup there throws.
    static const std::map<std::string, std::vector<Command>> commands{
        {"--game", {eval, simulate, exact, par}},
        {"--lines", {eval, simulate, exact, par}},
        {"--free", {eval}},
        {"--bonus-symbol", {eval}},
        {"--pirates", {eval}},
        {"--spins", {simulate, par}},
        {"--seed", {simulate, par}},
        {"--threads", {simulate, par}},
        {"--bet", {simulate}},
        {"--bank", {simulate}},
        {"--uncapped", {simulate}},
        {"--double-up", {simulate}},
        {"--json", {simulate, exact}},
        {"--format", {par}},
        {"--in-play-spins", {par}},
    };
    return commands;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    // The result is returned untouched: Options starts as the help command with an empty topic,
    // which prints the usage of every command.
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "help") {
        return result;
    }
    static const std::map<std::string, Command> names{{"eval", Command::eval},
                                                      {"simulate", Command::simulate},
                                                      {"exact", Command::exact},
                                                      {"par", Command::par},
                                                      {"games", Command::games}};
    const auto named = names.find(arguments[0]);
    if (named == names.end()) {
        result.error = "unknown command '" + arguments[0] + "' (use eval, simulate, exact, par or games)";
        return result;
    }
    options.command = named->second;
    if (options.command == Command::games) {
        if (arguments.size() > 1) {
            result.error = "games takes no options";
        }
        return result;
    }
    bool sawBank = false;
    bool sawSeed = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Help wins over whatever follows it, but not over an error before it, since that has
        // already returned. Directly after an option that takes a value, --help is consumed as
        // that value and never gets here.
        if (name == "--help") {
            options.helpTopic = arguments[0];
            options.command = Command::help;
            return result;
        }
        // Two lookups keep two mistakes apart: a name no command knows, and a known one given to
        // the wrong command, such as --bet after exact.
        const auto commands = optionCommands().find(name);
        if (commands == optionCommands().end()) {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        if (std::find(commands->second.begin(), commands->second.end(), options.command) == commands->second.end()) {
            result.error = name + " is not an option of " + arguments[0];
            return result;
        }
        // Flags take no value, so the next word is read as an option again. The nested conditional
        // yields the field itself, not a copy, which is why it can be assigned to.
        if (name == "--free" || name == "--uncapped" || name == "--json") {
            (name == "--free" ? options.free : name == "--uncapped" ? options.uncapped : options.json) = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            result.error = name + " needs a value";
            return result;
        }
        result.error = valueOptions().at(name)(options, arguments[++i]);
        if (!result.error.empty()) {
            return result;
        }
        // name still refers to the option's own word, although i has moved on to its value.
        sawBank = sawBank || name == "--bank";
        sawSeed = sawSeed || name == "--seed";
    }
    result.error = checkCommand(options, sawBank);
    // The seed's default of 1 is also a seed a user may ask for, so a flag rather than the value
    // decides whether to draw one.
    if (!sawSeed) {
        options.seed = randomSeed();  // reported with the results, so that the run can be repeated
    }
    return result;
}

// Builds the text of each command and returns the one named by the topic. Only the game ids and
// the doubling limit come from the code; the other ranges and defaults are typed into the text, so
// a change to a setter or to a default in Options must be repeated here.
std::string usageText(const std::string& topic) {
    const std::string ids = gameIdsText();
    const std::string eval =
        "slotsim eval --game ID [--lines L] [--free] [--bonus-symbol S] [--pirates A,B,C,D]\n"
        "  Reads screens from standard input, one per line: 15 symbol indexes separated by\n"
        "  spaces, cell = reel x 3 + row. Writes one JSON object per screen:\n"
        "  {\"total\": W, \"lines\": [{\"line\": k, \"pay\": p, \"symbol\": s, \"count\": c}, ...]},\n"
        "  W in multiples of the bet per line (game 17: chests not included).\n"
        "  --game ID            " + ids + "\n"
        "  --lines L            active pay lines 1 to 9 (default 9)\n"
        "  --free               free-games lines: scatters stand in for the wild (games 13, 14)\n"
        "  --bonus-symbol S     the free games' bonus symbol, -1 to 8 (game 18; default -1)\n"
        "  --pirates A,B,C,D    pirate rows on reels 2 to 5, -1 for none (game 17): free games\n"
        "  A malformed line stops the run with its line number on standard error, status 2.\n";
    const std::string simulate =
        "slotsim simulate --game ID --spins N [--seed S] [--threads T] [--lines L] [--bet B]\n"
        "                 [--bank X | --uncapped] [--double-up never|always|D] [--json]\n"
        "  Plays N base spins as the game does: stake, bank raise, decision, every free-games\n"
        "  round played through, every win doubled up as asked and taken. The balance never\n"
        "  runs out.\n"
        "  --game ID            " + ids + "\n"
        "  --spins N            base spins to play\n"
        "  --seed S             random seed (default: one from the system's entropy, printed\n"
        "                       with the results); each thread plays a stream of its own,\n"
        "                       keyed by the seed, the thread and the number of threads\n"
        "  --threads T          threads, each with its own account and bank (default 1)\n"
        "  --lines L            active pay lines 1 to 9 (default 9)\n"
        "  --bet B              bet per line in credits, 1 to 300 (default 1)\n"
        "  --bank X             starting bank in money units (default 20000, a new account's)\n"
        "  --uncapped           an infinite bank: the tables alone decide\n"
        "  --double-up P        never (default); always, up to " + std::to_string(maxDoublings) + " doublings of each win;\n"
        "                       or D, up to D doublings; each stops at the first lost one.\n"
        "                       Adds double_up_rtp (what the doublings changed) and\n"
        "                       double_up_odds (the chance of a won doubling) to --json\n"
        "  --json               one JSON object with the keys game, seed, threads, spins,\n"
        "                       staked, won, rtp,\n"
        "                       rtp_ci95, batches, base_rtp, free_rtp, hit_frequency,\n"
        "                       null_rate, free_trigger_rate, free_round_mean_win, max_win,\n"
        "                       win_stddev, spins_per_second (rates as fractions, money in\n"
        "                       credits)\n"
        "  A spin's win counts its base spin and the free games it led to; win_stddev is\n"
        "  taken over those per-spin wins, and a hit is a spin whose win is above 0.\n"
        "  rtp_ci95 comes from the spread between batches (Student's t): from 8 threads on\n"
        "  each thread is a batch, which holds where the bank ties spins together; with\n"
        "  fewer, each thread's share is cut into runs for at least 32 batches (wider than\n"
        "  need be under a bank). Its bounds are null below two batches.\n";
    const std::string exact =
        "slotsim exact --game ID [--lines L] [--json]\n"
        "  The game's return computed from its tables alone, with no bank to cap the wins\n"
        "  and no simulation: the base game's line and anywhere pays, the chance of a\n"
        "  forced null spin, of a hit and of an award, and the free-games round as a chain\n"
        "  over what it carries from spin to spin (awarded total, multiplier, pirates).\n"
        "  Base-game figures are exact sums over every way the reels can land; free-games\n"
        "  figures solve the chain to a relative 1e-13 or better.\n"
        "  --game ID            " + ids + "\n"
        "  --lines L            active pay lines 1 to 9 (default 9)\n"
        "  --json               one JSON object with the keys game, lines, rtp, base_rtp,\n"
        "                       free_rtp, null_rate, hit_frequency, free_trigger_rate,\n"
        "                       free_round_mean_win, sd, volatility_index, tail_mass (rates\n"
        "                       as fractions, money in multiples of the total bet)\n"
        "  sd is the standard deviation of a base spin's whole win, its free games\n"
        "  included, and volatility_index 1.645 times it; both exact, from the second\n"
        "  moments of every line pair and the free-games round as a chain over what it\n"
        "  carries (pirates, multiplier, bonus symbol, games left). tail_mass is the\n"
        "  chance of the rounds that chain leaves out (still running past any chance of\n"
        "  1e-18), below 1e-12.\n";
    const std::string par =
        "slotsim par --game ID [--format md|html] [--lines L] [--spins N] [--seed S] [--threads T]\n"
        "            [--in-play-spins M]\n"
        "  A PAR sheet: the game's tables, the exact return split, hit frequency and award\n"
        "  odds, and from an uncapped simulation of N base spins (default 10000000) the win\n"
        "  distribution by bands of the total bet, the standard deviation per spin, the\n"
        "  volatility index and the largest wins. Each figure says whether it is exact or\n"
        "  simulated; simulated ones carry their 95 % interval and the number of spins.\n"
        "  Then, simulated under the payout control, the return in play from a fresh\n"
        "  account's bank: sessions of 100, 1,000 and 10,000 base spins at a bet per line\n"
        "  of 1, 10 and 50 (M spins for each, default 10000000), and the long run of M\n"
        "  spins on at least 8 threads at each bet, each with its 95 % interval.\n"
        "  --format F           md (default) or html\n";
    const std::string games =
        "slotsim games\n"
        "  Lists the games, one a line: the id and the game's word.\n";
    if (topic == "eval") {
        return eval;
    }
    if (topic == "simulate") {
        return simulate;
    }
    if (topic == "exact") {
        return exact;
    }
    if (topic == "par") {
        return par;
    }
    // Reached by an empty topic or one without a text of its own; it joins all the texts.
    return "slotsim: evaluation, simulation and exact returns of the slot games' math\n\n" + eval + "\n" +
           simulate + "\n" + exact + "\n" + par + "\n" + games + "\n  --help after a command shows that command's options.\n";
}

}  // namespace qs::slotsim
