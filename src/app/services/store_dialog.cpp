/*
 * Builds the confirm dialog as a tree of shapes and text fields, laid out in fixed design units
 * and scaled as a whole to the stage. It keeps no state and doesn't close itself: the buttons only
 * call the functions they are given, and the caller adds and removes the dialog. The size is fixed
 * when it is built, so another stage size needs a new dialog.
 */
#include "app/services/store_dialog.h"

#include <algorithm>
#include <utility>

#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace qs {

namespace {

constexpr double panelWidth = 520;   // design units of the dialog
constexpr double panelHeight = 260;
constexpr double buttonWidth = 180;
constexpr double buttonHeight = 56;

TextStyle textStyle(double size, Color color, bool bold) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.align = TextAlign::center;
    return style;
}

// The origin is the button's top left corner, so the caller only has to place it.
std::shared_ptr<Container> makeButton(const std::string& name, const Message& label,
                                      Color face, std::function<void()> onClick) {
    auto button = std::make_shared<Container>();
    button->name = name;
    button->buttonMode = true;
    auto body = std::make_shared<Shape>();
    body->roundRect(0, 0, buttonWidth, buttonHeight, 12,
                    Fill::linear({{0, face}, {1, rgb(0x2a1200)}}), {rgb(0xf3cd5c), 3});
    button->addChild(body);
    auto text = std::make_shared<TextField>(std::string(), textStyle(24, rgb(0xfff4d0), true), buttonWidth,
                                            buttonHeight);
    text->setText(label);
    text->y = 12;
    // The label takes no pointer input, so a press on it falls to the button's face.
    text->mouseEnabled = false;
    button->addChild(text);
    button->onClick = std::move(onClick);
    return button;
}

}  // namespace

std::shared_ptr<MovieClip> makeStoreDialog(int stageWidth, int stageHeight, const std::string& text,
                                           std::function<void()> onBuy,
                                           std::function<void()> onCancel) {
    // The dialog is the panel, scaled and centred; the backdrop reaches out
    // from it over the whole stage so that the game underneath stays still.
    auto dialog = std::make_shared<MovieClip>();
    dialog->name = "store_dialog_mc";
    // The smaller ratio keeps the panel within an 800 by 600 layout in both directions. At 1280 by
    // 720 the ratios are 1.6 and 1.2, so the scale is 1.2 and the 624 by 312 pixel panel lands at
    // x 328, y 204.
    double scale = std::min(stageWidth / 800.0, stageHeight / 600.0);
    dialog->scaleX = dialog->scaleY = scale;
    dialog->x = (stageWidth - panelWidth * scale) / 2;
    dialog->y = (stageHeight - panelHeight * scale) / 2;

    auto backdrop = std::make_shared<Shape>();
    // Drawn in the dialog's own units, so the offset and scale are undone: with the numbers above
    // it starts at -328 / 1.2, about -273, and is 1280 / 1.2, about 1067, wide.
    backdrop->rect(-dialog->x / scale, -dialog->y / scale, stageWidth / scale, stageHeight / scale,
                   Fill::solid(Color{0, 0, 0, 160}));
    // Does nothing, but makes the backdrop take the press instead of the game below.
    backdrop->onPointerDown = [] {};
    backdrop->covers = true;
    dialog->addChild(backdrop);

    auto body = std::make_shared<Shape>();
    body->roundRect(0, 0, panelWidth, panelHeight, 18,
                    Fill::linear({{0, rgb(0x3b1a5e)}, {1, rgb(0x160726)}}), {rgb(0xf3cd5c), 4});
    dialog->addChild(body);

    auto title = std::make_shared<TextField>(std::string(), textStyle(22, rgb(0xf3cd5c), true),
                                             panelWidth, 30);
    title->name = "title_txt";
    title->setText(tr("SANDBOX STORE"));
    title->y = 22;
    dialog->addChild(title);

    auto product = std::make_shared<TextField>(text, textStyle(24, rgb(0xfff4d0), false),
                                               panelWidth - 40, 90);
    product->name = "product_txt";
    product->setMultiline(true);
    product->x = 20;
    product->y = 70;
    dialog->addChild(product);

    auto buy = makeButton("buy_btn", tr("BUY"), rgb(0x2f8f3a), std::move(onBuy));
    // Leaves 40 units between the buttons: buy spans 60 to 240 and cancel 280 to 460 of the 520
    // wide panel.
    buy->x = panelWidth / 2 - buttonWidth - 20;
    buy->y = panelHeight - buttonHeight - 24;
    dialog->addChild(buy);
    auto cancel = makeButton("cancel_btn", tr("CANCEL"), rgb(0x9a2430), std::move(onCancel));
    cancel->x = panelWidth / 2 + 20;
    cancel->y = buy->y;
    dialog->addChild(cancel);

    return dialog;
}

}  // namespace qs
