/*
 * Builds the manual page as one roff string, section after section in a fixed order. The prose is
 * written here as finished roff, while the flag and key sections are loops over the flags' table
 * and the key guide. Text from those tables goes through roffText() and becomes an entry in
 * tagged(), so a new flag or key appears without a change here.
 */
#include "app/manual_page.h"

#include <map>
#include <vector>

#include "app/key_guide.h"
#include "app/settings.h"

namespace qs {

// Goes character by character, then looks at the start of the result. Only the first character of
// the text is guarded, so it should be a single line: a line break inside could put a "." at the
// start of a later one.
std::string roffText(const std::string& text, bool literal) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            // A bare backslash would begin an escape; \e prints one.
            out += "\\e";
        } else if (c == '-' && literal) {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A "." or "'" at the start of a line makes it a request, and the text would vanish from the
    // page. The \& before it prints nothing but moves it off the first place: ".config" becomes
    // "\&.config".
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

namespace {

// .TP takes the next input line as the tag and what follows as the indented body, so the tag must
// be exactly one line. It comes as finished roff, with its font macro, and only the body is
// escaped here.
std::string tagged(const std::string& tag, const std::string& text) {
    return ".TP\n" + tag + "\n" + roffText(text) + "\n";
}

// .TH has to come before the sections, as it sets the page's title and footer. The date and
// version are put between quotes unescaped, so neither may hold a quote.
std::string heading(const ManualFacts& facts) {
    return ".TH QUILLON\\-SLOTS 6 \"" + facts.date + "\" \"quillon\\-slots " + facts.version + "\" \"Games\"\n"
           ".SH NAME\n"
           "quillon\\-slots, quillon\\-slots\\-launcher \\- six five\\-reel video slots with a lobby, a cards bonus "
           "and a gamble page\n"
           ".SH SYNOPSIS\n"
           ".B quillon\\-slots\\-launcher\n.RI [ options ]\n.br\n"
           ".B quillon\\-slots\n.RI [ options ]\n";
}

// A macro takes the rest of its line as arguments, so a sentence that goes on after a bold name
// must resume on a new line.
std::string description() {
    return ".SH DESCRIPTION\n"
           "Quillon Slots is a slot\\-machine game: six five\\-reel video slots with free games and a double\\-up, "
           "a lobby, a cards bonus and a gamble page, with the whole account kept on this computer.\n"
           ".PP\n"
           "The lobby opens first: choose a game, the cards bonus for a free or bought ticket, All In to stake the "
           "whole balance on the gamble page, or the credit packs (the first pack bought is doubled). A free "
           "cards\\-bonus ticket is ready every four hours of the time service's clock.\n"
           ".PP\n"
           ".B quillon\\-slots\\-launcher\n"
           "is what the desktop's menu starts. It starts the time service,\n.BR timeserver (6),\n"
           "on a free loopback port and plays the game with it and with the sandbox store, unless settings.json or "
           "a flag chooses others; the time service stops with the game.\n"
           ".B quillon\\-slots\n"
           "alone is the game without its time service: the free ticket then says OFFLINE.\n"
           ".PP\n"
           "While the game runs but its window is minimised, covered or not in use, a weekly bonus that arrives and "
           "a free ticket that becomes ready are shown as the desktop's notifications; NOTIFICATIONS on the "
           "settings page turns them off.\n";
}

std::string options() {
    // The text counts the last four flags as having no key in the file, so it depends on the order
    // of flagsHelp().
    std::string text = ".SH OPTIONS\n"
                       "Both programs take these options. Each but the last four is also a key of settings.json in "
                       "the data folder, which the flags override; a key of the file takes its value as the flag "
                       "does (\"store\": \"sandbox\"), a switch true or false.\n";
    for (const FlagHelp& flag : flagsHelp()) {
        std::string tag = ".B \\-\\-" + roffText(flag.name, true);
        if (!flag.value.empty()) {
            // .BI sets its arguments in bold and italic by turns and joins them without a space;
            // the quotes keep the blank inside the bold one. A name "script" with the value "FILE"
            // gives .BI "\-\-script " FILE.
            tag = ".BI \"\\-\\-" + roffText(flag.name, true) + " \" " + roffText(flag.value, true);
        }
        text += tagged(tag, flag.help);
    }
    return text;
}

std::string keys() {
    std::string text = ".SH KEYS\n"
                       ".SS The control panel\n"
                       "On a slot game the ten buttons beside the screen are the control panel; hold a button for "
                       "more than two seconds for its second meaning. They answer to the mouse, to touch and to "
                       "these keys (a held key is a held button).\n";
    for (const PanelKey& key : panelKeys()) {
        std::string does = key.brief;
        // Only a button with a second meaning gets the addition: 7 START reads "spin; take a win;
        // stop autoplay; held over 2 s: autoplay".
        if (*key.held) {
            does += "; held over 2 s: " + std::string(key.held);
        }
        // The keys come out bold and the button roman, as in .BR "Space, Return" " (7 START)".
        text += tagged(".BR \"" + roffText(key.keys, true) + "\" \" (" + roffText(key.button, true) + ")\"", does);
    }
    // The pages in the order the guide first names them.
    std::vector<std::string> order;
    // The map gathers each page's entries but sorts by name, which would put "cards bonus" before
    // "every page"; the vector keeps the guide's order.
    std::map<std::string, std::string> entries;
    for (const PageKey& key : pageKeys()) {
        // Must come before the += below, which creates the entry and would make every page look
        // already known.
        if (!entries.count(key.page)) {
            order.push_back(key.page);
        }
        entries[key.page] += tagged(".B \"" + roffText(key.keys, true) + "\"", key.does);
    }
    for (const std::string& page : order) {
        std::string title = page;
        // Raises a small ASCII letter, 'e' - 'a' + 'A' being 'E'. It works on a copy, because the
        // unchanged name is still the key into entries.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        text += ".SS " + roffText(title) + "\n" + entries[page];
    }
    return text;
}

// The statuses are written out by hand: main() returns 0, 1 and 2 itself and passes on what the
// application's run() gives, so a status changed there must be changed here too.
std::string closing(const ManualFacts& facts) {
    return ".SH FILES\n"
           ".TP\n.I $XDG_DATA_HOME/Quillon/QuillonSlots/\n"
           "The data folder (without XDG_DATA_HOME, ~/.local/share/Quillon/QuillonSlots/): properties.db is the "
           "account, settings.json the settings, notifications.json the weekly bonus schedule. The game saves after "
           "every change; one game at a time may play on a data folder.\n"
           ".TP\n.I " + roffText(facts.assetsDir, true) + "\n"
           "The artwork; artwork.list names every picture it must hold.\n"
           ".SH ENVIRONMENT\n"
           ".TP\n.B XDG_DATA_HOME\n"
           "Where the data folder is made, unless \\-\\-data\\-dir says.\n"
           ".SH EXIT STATUS\n"
           ".TP\n.B 0\nThe window was closed or the script ended.\n"
           ".TP\n.B 1\nA script's checks found faults, or the game failed.\n"
           ".TP\n.B 2\nA bad flag, settings file, script or artwork folder; the splash says which.\n"
           ".TP\n.B 3\nAnother game already plays on the data folder (or on its save).\n"
           ".TP\n.B 4\nThe save is damaged; the splash names it, and it is left as it is.\n"
           ".TP\n.B 5\nThe save cannot be used here (read\\-only, or no regular file).\n"
           ".TP\n.B 6\nThe disk is full; nothing saved so far is lost.\n"
           ".SH SEE ALSO\n"
           ".BR timeserver (6)\n";
}

}  // namespace

// Each part ends with a line break, which the next one needs: its opening .SH counts as a macro
// only at the start of a line.
std::string manualPage(const ManualFacts& facts) {
    return heading(facts) + description() + options() + keys() + closing(facts);
}

}  // namespace qs
