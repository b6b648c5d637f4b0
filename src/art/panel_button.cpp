#include "art/panel_button.h"

#include "runtime/asset_catalogue.h"
#include "runtime/picture.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

constexpr double labelSize = 14;
constexpr double hintSize = 11;
// The label and, under it, the caption sit centred on the light, which
// covers (9, 8) 92x72 of the button.
constexpr double labelLeft = 9, labelTop = 26, labelWidth = 92, labelHeight = 20;
constexpr double hintLeft = 11, hintTop = 50, hintWidth = 88, hintHeight = 16;

std::shared_ptr<MovieClip> makeLight(const AssetCatalogue& catalogue) {
    auto light = std::make_shared<MovieClip>(3);
    light->name = "status_mc";
    const char* pictures[] = {"ui/button_dark", "ui/button_lit", "ui/button_pressed"};
    for (int frame = 1; frame <= 3; ++frame) {
        light->addTimelineChild(std::make_shared<Picture>(catalogue.image(pictures[frame - 1])), frame, frame);
    }
    return light;
}

// One label text with a dark shadow, so that it reads on the dark and the
// lit glass alike.
void addLabel(MovieClip& labels, const char* text, int frame) {
    TextStyle style;
    style.size = labelSize;
    style.bold = true;
    style.align = TextAlign::center;
    style.color = rgb(0xfff4d0);
    style.shadow = rgb(0x2a1200);
    auto label = std::make_shared<TextField>(text, style, labelWidth, labelHeight);
    label->x = labelLeft;
    label->y = labelTop;
    labels.addTimelineChild(label, frame, frame);
}

std::shared_ptr<MovieClip> makeLabels() {
    auto labels = std::make_shared<MovieClip>(static_cast<int>(panelButtonLabels.size()));
    labels->name = "text_mc";
    for (std::size_t i = 0; i < panelButtonLabels.size(); ++i) {
        addLabel(*labels, panelButtonLabels[i], static_cast<int>(i) + 1);
    }
    return labels;
}

// Empty until the panel gives the button a meaning. Only a lit button shows
// one, so it is dark: it reads on the amber glass.
std::shared_ptr<TextField> makeHint() {
    TextStyle style;
    style.size = hintSize;
    style.bold = true;
    style.align = TextAlign::center;
    style.color = rgb(0x2a0e00);
    auto hint = std::make_shared<TextField>("", style, hintWidth, hintHeight);
    hint->name = "hint_txt";
    hint->x = hintLeft;
    hint->y = hintTop;
    hint->mouseEnabled = false;
    return hint;
}

}  // namespace

void registerPanelButton(AssetCatalogue& catalogue) {
    catalogue.registerClip("MainCtrlBtn", [&catalogue]() -> DisplayObjectPtr {
        auto button = std::make_shared<MovieClip>(1);
        button->addChild(std::make_shared<Picture>(catalogue.image("ui/button_base")));
        button->addChild(makeLight(catalogue));
        button->addChild(makeLabels());
        button->addChild(makeHint());
        return button;
    });
}

}  // namespace qs
