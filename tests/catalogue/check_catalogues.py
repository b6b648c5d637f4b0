#!/usr/bin/env python3
"""The catalogues against the texts the program shows.

    check_catalogues.py SOURCE_DIR TEMPLATE.pot PO_DIR

Fails, naming each, on:
- a text the sources mark (the template xgettext made of them) that a
  language of po/LINGUAS does not translate, or translates only as fuzzy;
- a translation a catalogue keeps of a text the program no longer shows
  (obsolete entries included);
- a text in a source that looks like one a player reads (a capitalised
  sentence, or words in capitals) but goes through no marker, in any file
  but those the lists below name: the files not converted yet, and those
  whose texts are for the terminal, the log or a file, never the player.
"""
import os
import re
import sys

# Files whose player-facing texts are still English literals, to be
# converted; the check fails on a file listed here that has none left.
NOT_YET_CONVERTED = [
    "src/app/store_products.cpp",
    "src/art/panel_button.h",
    "src/client/input_interface.cpp",
    "src/lobby/art/game_selector_art.cpp",
    "src/lobby/game_selector_mc.cpp",
    "src/slots/engine/page/art/big_win_art.cpp",
    "src/slots/engine/page/art/gamble_panel_art.cpp",
    "src/slots/engine/page/art/history_page_art.cpp",
    "src/slots/engine/page/art/info_pages_art.cpp",
    "src/slots/engine/page/art/slot_art_look.h",
    "src/slots/engine/page/art/slot_page_art.cpp",
    "src/slots/engine/page/hooks/scatter_mode_hooks.cpp",
    "src/slots/engine/page/present/info_pages.cpp",
    "src/slots/engine/page/present/win_list.cpp",
    "src/slots/engine/page/slot_page_names.h",
    "src/slots/engine/page/slot_page_texts.h",
    "src/slots/games/nautaro/art/nautaro_art.cpp",
    "src/slots/games/ondavira/art/ondavira_art.cpp",
    "src/slots/games/pirrano/art/pirrano_art.cpp",
    "src/slots/games/pirrano/art/pirrano_info_art.cpp",
    "src/slots/games/pirrano/math/pirrano_math.cpp",
    "src/slots/games/pirrano/page/pirrano_figures.cpp",
    "src/slots/games/pirrano/page/pirrano_hooks.cpp",
    "src/slots/games/regalune/art/regalune_art.cpp",
    "src/slots/games/silvandro/art/silvandro_art.cpp",
    "src/slots/games/silvandro/page/silvandro_hooks.cpp",
    "src/slots/games/tombaleth/art/tombaleth_art.cpp",
    "src/slots/games/tombaleth/art/tombaleth_pay_table_art.cpp",
    "src/slots/games/tombaleth/page/tombaleth_bonus.cpp",
    "src/slots/games/tombaleth/page/tombaleth_spread.cpp",
]

# Files whose texts nobody reads on the game's screen: the command line's
# help and errors, the manual page, the script driver, log lines, the
# store's database, sound recipes, internal errors.
NOT_FOR_PLAYERS = [
    "src/app/key_guide.cpp",          # the README's and the manual's key tables
    "src/app/manual_page.cpp",
    "src/app/script_driver.cpp",      # script verbs and their errors
    "src/app/settings.cpp",           # --help and the flags' errors; a settings file's is quoted on the splash
    "src/app/settings.h",
    "src/art/sounds/recipes_lobby.cpp",  # tunes
    "src/client/sync_timer.cpp",      # log lines
    "src/platform/headless/audio_capture.cpp",
    "src/platform/headless/headless_surface.cpp",
    "src/platform/sdl/accelerated_canvas.cpp",
    "src/platform/sdl/font_library.cpp",
    "src/platform/sdl/sdl_window.cpp",
    "src/platform/sdl/software_canvas.cpp",
    "src/platform/services/curl_http_client.cpp",
    "src/platform/services/data_directory_lock.cpp",
    "src/platform/services/storage_directory.cpp",
    "src/platform/web/fetch_http_client.cpp",
    "src/properties/database_file.cpp",  # the store's errors, quoted as the reason in a sentence translated
    "src/properties/database_requests.cpp",
    "src/properties/history_table.cpp",
    "src/properties/inline_properties_worker.cpp",
    "src/properties/properties_database.cpp",
    "src/properties/properties_holder.cpp",
    "src/runtime/event_loop.cpp",
    "src/runtime/language.cpp",        # the environment's names
    "src/slots/games/pirrano/sounds/pirrano_sounds.cpp",
]

# Texts that stay as they are in every language: names and codes.
VERBATIM_TEXTS = {"Quillon Slots", "DejaVu Sans", "CHP", "EUR", "RUR"}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
MARKER = re.compile(r'\b(tr|trc|trn)\s*\(')


def without_comments(text):
    """The text with comments blanked out (lines kept), literals untouched."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif text[i] == '"':
            match = LITERAL.match(text, i)
            if not match:
                out.append(text[i])
                i += 1
                continue
            out.append(match.group(0))
            i = match.end()
        elif text[i] == "'":
            match = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def looks_shown(literal):
    """A capitalised sentence, or a word or more in capitals."""
    words = re.findall(r"[A-Za-z]{2,}", literal)
    if not words or literal in VERBATIM_TEXTS:
        return False
    if "_" in literal or "/" in literal or re.search(r"[A-Za-z][0-9]|[0-9][A-Za-z]", literal):
        return False
    if not re.search(r"[a-z]", literal):
        return True
    return bool(re.match(r"\s*[A-Z][a-z]", literal)) and " " in literal.strip()


def marked_spans(text):
    """Where marker calls stand: (start, end) of each call's brackets."""
    spans = []
    for match in MARKER.finditer(text):
        depth, i = 0, match.end() - 1
        while i < len(text):
            if text[i] == '"':
                literal = LITERAL.match(text, i)
                i = literal.end() if literal else i + 1
                continue
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            if depth == 0:
                break
            i += 1
        spans.append((match.start(), i))
    return spans


def unmarked_texts(path):
    text = without_comments(open(path, encoding="utf-8").read())
    spans = marked_spans(text)
    found = []
    for match in LITERAL.finditer(text):
        line_start = text.rfind("\n", 0, match.start()) + 1
        line = text[line_start:text.find("\n", match.start())]
        if line.lstrip().startswith("#") or "Log::" in line:
            continue
        if any(start <= match.start() <= end for start, end in spans):
            continue
        if looks_shown(match.group(1)):
            found.append((text.count("\n", 0, match.start()) + 1, match.group(1)))
    return found


def po_strings(lines, i, keyword):
    """The joined string of `keyword "..."` and its continuation lines."""
    value = lines[i][len(keyword):].strip()
    parts = [value]
    while i + 1 < len(lines) and lines[i + 1].strip().startswith('"'):
        i += 1
        parts.append(lines[i].strip())
    return "".join(part[1:-1] for part in parts), i


def read_po(path):
    """{(context, english): (translations, fuzzy, obsolete)} of a .po file."""
    entries, lines = {}, open(path, encoding="utf-8").read().split("\n")
    entry = {}

    def finish():
        if "msgid" in entry and entry["msgid"] != "":
            key = (entry.get("msgctxt", ""), entry["msgid"])
            entries[key] = (entry.get("msgstr", []), entry.get("fuzzy", False), entry.get("obsolete", False))
        entry.clear()

    i = 0
    while i < len(lines):
        line = lines[i]
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        if not line.strip():
            finish()
        elif line.startswith("#,") and "fuzzy" in line:
            entry["fuzzy"] = True
        elif line.startswith("#"):
            pass
        else:
            keyword = line.split(" ", 1)[0]
            if keyword == "msgctxt" and "msgid" in entry:
                finish()
            value, i = po_strings(lines, i, keyword) if not obsolete else (line[len(keyword):].strip()[1:-1], i)
            if obsolete:
                entry["obsolete"] = True
            if keyword.startswith("msgstr"):
                entry.setdefault("msgstr", []).append(value)
            else:
                entry[keyword] = value
        i += 1
    finish()
    return entries


def check_catalogues(template, po_dir):
    problems = []
    wanted = {key for key, (_, _, obsolete) in read_po(template).items() if not obsolete}
    codes = [line.strip() for line in open(os.path.join(po_dir, "LINGUAS")) if line.strip()]
    for code in codes:
        path = os.path.join(po_dir, code + ".po")
        if not os.path.exists(path):
            problems.append(f"po/LINGUAS names {code}, but po/{code}.po is missing")
            continue
        entries = read_po(path)
        for key in sorted(wanted):
            translations, fuzzy, obsolete = entries.get(key, ([], False, True))
            if obsolete or fuzzy or not translations or any(t == "" for t in translations):
                problems.append(f"po/{code}.po lacks a translation of {describe(key)}")
        for key, (_, _, obsolete) in sorted(entries.items()):
            if key not in wanted:
                what = "an obsolete entry" if obsolete else "a translation"
                problems.append(f"po/{code}.po keeps {what} of {describe(key)}, which the program no longer shows")
    return problems


def describe(key):
    context, english = key
    return f'"{english}"' + (f' (in the context "{context}")' if context else "")


def check_sources(source_dir):
    problems = []
    listed = set(NOT_YET_CONVERTED) | set(NOT_FOR_PLAYERS)
    for path in NOT_YET_CONVERTED + NOT_FOR_PLAYERS:
        if not os.path.exists(os.path.join(source_dir, path)):
            problems.append(f"{path} is listed in check_catalogues.py but does not exist")
    for root, _, files in os.walk(os.path.join(source_dir, "src")):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(root, name), source_dir)
            found = unmarked_texts(os.path.join(source_dir, path))
            if path in NOT_YET_CONVERTED and not found:
                problems.append(f"{path} has no English text left: take it off NOT_YET_CONVERTED")
            if path in listed:
                continue
            for line, text in found:
                problems.append(f'{path}:{line}: "{text}" reaches the player without a marker (tr, trc, trn)')
    return problems


def main():
    source_dir, template, po_dir = sys.argv[1:4]
    problems = check_catalogues(template, po_dir) + check_sources(source_dir)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems with the catalogues")
        return 1
    print("every text shown is in every catalogue")
    return 0


if __name__ == "__main__":
    sys.exit(main())
