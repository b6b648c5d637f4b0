#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace qs::slotsim {

// A PAR sheet as plain content (headings, paragraphs, tables), written out as
// Markdown or as a stand-alone HTML page.
struct ParTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string align;  // per column, 'l' or 'r'; columns past its end are left-aligned
};

struct ParBlock {
    std::string text;  // a paragraph, unless table has a header
    ParTable table;
};

inline ParBlock paragraph(std::string text) { return {std::move(text), {}}; }
inline ParBlock tableBlock(ParTable table) { return {"", std::move(table)}; }

struct ParSection {
    std::string title;
    std::vector<ParBlock> blocks;
};

struct ParDocument {
    std::string title;
    std::vector<ParSection> sections;
};

void writeMarkdown(const ParDocument& document, std::ostream& out);
void writeHtml(const ParDocument& document, std::ostream& out);

}  // namespace qs::slotsim
