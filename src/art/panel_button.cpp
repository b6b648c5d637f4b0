#include "art/panel_button.h"

#include "runtime/asset_catalogue.h"
#include "runtime/picture.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

constexpr double labelSize = 14;
// The label sits centred on the light, which covers (9, 8) 92x72 of the button.
constexpr double labelLeft = 9, labelTop = 35, labelWidth = 92, labelHeight = 20;

std::shared_ptr<MovieClip> makeLight(const AssetCatalogue& catalogue) {
    auto light = std::make_shared<MovieClip>(3);
    light->name = "status_mc";
    const char* pictures[] = {"ui/button_dark", "ui/button_lit", "ui/button_pressed"};
    for (int frame = 1; frame <= 3; ++frame) {
        light->addTimelineChild(std::make_shared<Picture>(catalogue.image(pictures[frame - 1])), frame, frame);
    }
    return light;
}

// One label text with a dark shadow a pixel down and right, so that it reads
// on the dark and the lit glass alike.
void addLabel(MovieClip& labels, const char* text, int frame) {
    TextStyle style;
    style.size = labelSize;
    style.bold = true;
    style.align = TextAlign::center;
    style.color = rgb(0x2a1200);
    auto shadow = std::make_shared<TextField>(text, style, labelWidth, labelHeight);
    shadow->x = labelLeft + 1;
    shadow->y = labelTop + 1;
    style.color = rgb(0xfff4d0);
    auto label = std::make_shared<TextField>(text, style, labelWidth, labelHeight);
    label->x = labelLeft;
    label->y = labelTop;
    labels.addTimelineChild(shadow, frame, frame);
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

}  // namespace

void registerPanelButton(AssetCatalogue& catalogue) {
    catalogue.registerClip("MainCtrlBtn", [&catalogue]() -> DisplayObjectPtr {
        auto button = std::make_shared<MovieClip>(1);
        button->addChild(std::make_shared<Picture>(catalogue.image("ui/button_base")));
        button->addChild(makeLight(catalogue));
        button->addChild(makeLabels());
        return button;
    });
}

}  // namespace qs
