/*
 * Writes a ParDocument to a stream as Markdown or as an HTML page. Both writers walk the sections
 * and their blocks in the same order and take a block for a table when its table has a header,
 * otherwise for a paragraph. Markdown text goes out as it is, while HTML text passes through
 * escaped first.
 */
#include "par_document.h"

#include <ostream>

namespace qs::slotsim {

namespace {

// Works through the input once, character by character, so the & of an entity it has just added is
// not escaped again: "a < b & c" becomes "a &lt; b &amp; c". Quotes stay as they are, so the
// result suits element text, not attribute values.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The size test comes first because align may be shorter than the row; the columns past its end
// count as left-aligned.
bool rightAligned(const ParTable& table, std::size_t column) {
    return column < table.align.size() && table.align[column] == 'r';
}

// Cells are not escaped, so they must hold no pipe or line break, either of which would split the
// row.
void writeMarkdownTable(const ParTable& table, std::ostream& out) {
    out << "|";
    for (const std::string& cell : table.header) {
        out << " " << cell << " |";
    }
    out << "\n|";
    for (std::size_t column = 0; column < table.header.size(); ++column) {
        // Markdown needs this line of dashes to see a table at all; the colon at the right end
        // aligns the column to the right.
        out << (rightAligned(table, column) ? "---:|" : "---|");
    }
    out << "\n";
    for (const auto& row : table.rows) {
        out << "|";
        for (const std::string& cell : row) {
            out << " " << cell << " |";
        }
        out << "\n";
    }
}

void writeHtmlTable(const ParTable& table, std::ostream& out) {
    out << "<table>\n<tr>";
    for (const std::string& cell : table.header) {
        out << "<th>" << escaped(cell) << "</th>";
    }
    out << "</tr>\n";
    for (const auto& row : table.rows) {
        out << "<tr>";
        for (std::size_t column = 0; column < row.size(); ++column) {
            // The class name ties in with the td.figure rule in writeHtml's style block, so the
            // two must change together.
            out << (rightAligned(table, column) ? "<td class=\"figure\">" : "<td>") << escaped(row[column]) << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n";
}

}  // namespace

void writeMarkdown(const ParDocument& document, std::ostream& out) {
    out << "# " << document.title << "\n";
    for (const ParSection& section : document.sections) {
        out << "\n## " << section.title << "\n";
        for (const ParBlock& block : section.blocks) {
            // The blank line keeps neighbouring blocks apart; without it two paragraphs would run
            // into one.
            out << "\n";
            if (block.table.header.empty()) {
                out << block.text << "\n";
            } else {
                writeMarkdownTable(block.table, out);
            }
        }
    }
}

// The style is written into the page, so it needs no other file. The title is used twice, in the
// head and as the main heading, and is escaped both times.
void writeHtml(const ParDocument& document, std::ostream& out) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << escaped(document.title)
        << "</title>\n<style>\n"
           "body { font-family: 'DejaVu Sans', sans-serif; max-width: 60em; margin: 2em auto; color: #222; }\n"
           "h1 { font-size: 1.6em; } h2 { font-size: 1.2em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }\n"
           "table { border-collapse: collapse; margin: 0.8em 0; }\n"
           "th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; }\n"
           "th { background: #eee; } td.figure { text-align: right; font-variant-numeric: tabular-nums; }\n"
           "</style>\n</head>\n<body>\n<h1>"
        << escaped(document.title) << "</h1>\n";
    for (const ParSection& section : document.sections) {
        out << "<h2>" << escaped(section.title) << "</h2>\n";
        for (const ParBlock& block : section.blocks) {
            // Must be the same test as in writeMarkdown, or the two formats would show different
            // content.
            if (block.table.header.empty()) {
                out << "<p>" << escaped(block.text) << "</p>\n";
            } else {
                writeHtmlTable(block.table, out);
            }
        }
    }
    out << "</body>\n</html>\n";
}

}  // namespace qs::slotsim
