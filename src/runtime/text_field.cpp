/*
 * Keeps one text with its style and box, and turns it into text draw commands for layout and
 * painting. Setters raise the content's version when they change it, and reads of the text pass
 * through current(), which first builds a message's text again if the language generation has
 * moved. A command points at the content instead of copying it, so the field must outlive the use
 * of the draw list.
 */
#include "runtime/text_field.h"

#include <atomic>
#include <cmath>

#include "runtime/language.h"

namespace qs {

namespace {
std::uint64_t nextTextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
}  // namespace

TextField::TextField() { content.id = nextTextId(); }

TextField::TextField(std::string text, TextStyle style, double width, double height)
    : TextField() {
    content.text = std::move(text);
    content.style = std::move(style);
    content.boxWidth = width;
    content.boxHeight = height;
}

void TextField::setText(std::string value) {
    // Dropping the message even when the text stays the same keeps a later language change from
    // replacing this fixed text.
    message = {};
    if (value != content.text) {
        content.text = std::move(value);
        changed();
    }
}

void TextField::setText(Message value) {
    message = std::move(value);
    // Recorded here so that current() builds the text again only after the next language change.
    shownGeneration = languageGeneration();
    std::string shown = message.text();
    if (shown != content.text) {
        content.text = std::move(shown);
        changed();
    }
}

const TextContent& TextField::current() const {
    if (!message.empty() && shownGeneration != languageGeneration()) {
        shownGeneration = languageGeneration();
        content.text = message.text();
        ++content.version;
    }
    return content;
}

void TextField::setStyle(TextStyle value) {
    if (!(value == content.style)) {
        content.style = std::move(value);
        changed();
    }
}

void TextField::setColor(Color color) {
    if (!(color == content.style.color)) {
        content.style.color = color;
        changed();
    }
}

void TextField::setSize(double width, double height) {
    content.boxWidth = width;
    content.boxHeight = height;
    changed();
}

void TextField::setMultiline(bool value) {
    if (value != content.multiline) {
        content.multiline = value;
        changed();
    }
}

// The same command collectDrawing makes, so the answer is what the painter draws.
TextLayout TextField::layout(const TextMeasure& measure) const {
    const Transform toStage = globalTransform();
    DrawCommand command = imageCommand(nullptr, toStage.apply(contentBounds()), alpha, nullptr, this);
    command.kind = DrawCommand::Kind::text;
    command.text = &current();
    command.textScale = std::abs(toStage.scaleY);
    return layoutTextCommand(command, measure);
}

void TextField::collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                               const RectF* clip) const {
    // Calling current() first brings content up to date before its address goes into the command
    // below.
    if (current().text.empty()) {
        return;
    }
    DrawCommand command = imageCommand(nullptr, toStage.apply(contentBounds()), parentAlpha, clip, this);
    command.kind = DrawCommand::Kind::text;
    command.text = &content;
    // A vertically mirrored field still needs a positive text scale: a scaleY of -2 gives 2.
    command.textScale = std::abs(toStage.scaleY);
    list.commands.push_back(command);
}

}  // namespace qs
