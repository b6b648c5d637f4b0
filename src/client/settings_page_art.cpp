#include "client/settings_page_art.h"

#include <array>
#include <memory>
#include <string>

#include "art/art_parts.h"

namespace qs {

namespace {

// The panel's body and rows, in the screen's 800x600 design units.
constexpr double bodyX = 150, bodyY = 30, bodyWidth = 500, bodyHeight = 540;
constexpr double rowLeft = 170, rowWidth = 460, rowHeight = 56;
constexpr double firstRowY = 94, rowStep = settingsRowStep;
constexpr double labelX = 186, labelWidth = 200;
constexpr double switchX = 504, switchWidth = 110, switchHeight = 40;
constexpr double actionX = 434, actionWidth = 180, actionHeight = 42;
constexpr double languageX = 392, languageWidth = 238, languageHeight = 40;
constexpr int rows = 8;
// A thumb on a phone 390 pixels high: 44 CSS pixels.
constexpr double thumb = 68;
// The volume: its two buttons, a thumb wide each, on either side of the bars.
constexpr double volumeDownX = 372, volumeBarsX = volumeDownX + 18 + thumb / 2, volumeButton = 36;

const Color panelTop = rgb(0x3b1a5e);
const Color panelBottom = rgb(0x160726);
const Color dimCream = rgb(0xb8a8c8);

double rowY(int row) { return settingsRowTop(row, rowStep); }  // row 1..8

// Frame 1 off, frame 2 on: a track with its knob and word.
std::shared_ptr<MovieClip> switchButton(const std::string& name, int row) {
    auto button = makeClip(name, 2, switchX, rowY(row) + (rowHeight - switchHeight) / 2);
    button->buttonMode = true;
    const double radius = switchHeight / 2;
    auto offTrack = makeRoundBox(0, 0, switchWidth, switchHeight, radius, verticalFill(rgb(0x2a2438), rgb(0x0a0812)),
                             {rgb(0x8a7a9a), 2});
    auto offKnob = std::make_shared<Shape>();
    offKnob->circle(radius, radius, radius - 5, verticalFill(rgb(0xd8d0e0), rgb(0x6a607a)), {rgb(0x2a1200), 1});
    button->addTimelineChild(offTrack, 1, 1);
    button->addTimelineChild(offKnob, 1, 1);
    button->addTimelineChild(makeText("off_txt", tr("OFF"), textStyle(17, dimCream), 40, 9, 64, 22), 1, 1);
    auto onTrack = makeRoundBox(0, 0, switchWidth, switchHeight, radius, verticalFill(rgb(0x52d46c), rgb(0x1f6f2e)),
                            {goldText, 2});
    auto onKnob = std::make_shared<Shape>();
    onKnob->circle(switchWidth - radius, radius, radius - 5, verticalFill(rgb(0xfff4c2), rgb(0xc8871e)),
                   {rgb(0x2a1200), 1});
    button->addTimelineChild(onTrack, 2, 2);
    button->addTimelineChild(onKnob, 2, 2);
    button->addTimelineChild(makeText("on_txt", tr("ON"), textStyle(17, creamText), 8, 9, 64, 22), 2, 2);
    return button;
}

// One step of the volume: frame 1 dim, frame 2 lit. Taller to the right.
std::shared_ptr<MovieClip> volumeBar(int step, double x, double bottom) {
    const double height = 12 + 2.6 * step;
    auto bar = makeClip("bar" + std::to_string(step) + "_mc", 2, x, bottom - 40);
    bar->addTimelineChild(makeRoundBox(0, 40 - height, 11, height, 3, Fill::solid(rgb(0x3a2e58)), {rgb(0x6d5a8c), 1}),
                          1, 1);
    bar->addTimelineChild(makeRoundBox(0, 40 - height, 11, height, 3, verticalFill(rgb(0xfff4c2), rgb(0xc8871e)),
                                   {rgb(0x2a1200), 1}),
                          2, 2);
    return bar;
}

std::shared_ptr<MovieClip> volumeControl() {
    constexpr int steps = 10;
    const double top = rowY(3);
    auto volume = makeClip("volume_mc", steps + 1);
    volume->addChild(makeText("volume_txt", "", textStyle(20, goldText, true, TextAlign::right), volumeDownX - 86,
                              top + 16, 64, 26));
    auto down = makeFaceButton("volume_down_btn", "\u2212", volumeDownX, top + 10, volumeButton, volumeButton,
                               rgb(0x4a3468), rgb(0x140c22), 22);
    widenTouch(*down, thumb, thumb);
    volume->addChild(down);
    // One target for the bars, which are too narrow for a thumb each: a
    // touch sets the level of the bar under it.
    auto strip = makeClip("bars_btn", 1, volumeBarsX, top + 8);
    strip->buttonMode = true;
    strip->addChild(makeRoundBox(0, 0, volumeBarPitch * steps, 40, 0, Fill::solid(Color{0, 0, 0, 0})));
    std::array<MovieClip*, steps> bars{};
    for (int step = 1; step <= steps; ++step) {
        auto bar = volumeBar(step, 2 + volumeBarPitch * (step - 1), 40);
        bars[static_cast<std::size_t>(step - 1)] = bar.get();
        strip->addChild(bar);
    }
    volume->addChild(strip);
    const double upX = volumeBarsX + volumeBarPitch * steps + thumb / 2 - volumeButton / 2;
    auto up = makeFaceButton("volume_up_btn", "+", upX, top + 10, volumeButton, volumeButton, rgb(0x4a3468),
                             rgb(0x140c22), 22);
    widenTouch(*up, thumb, thumb);
    volume->addChild(up);
    volume->addFrameAnimator([bars](int frame) {
        for (int step = 1; step <= steps; ++step) {
            bars[static_cast<std::size_t>(step - 1)]->gotoAndStop(step < frame ? 2 : 1);
        }
    });
    return volume;
}

std::shared_ptr<TextField> rowLabel(const std::string& name, const Message& text, int row) {
    return makeText(name, text, textStyle(20, creamText, true, TextAlign::left), labelX, rowY(row) + 16, labelWidth,
                    26);
}

// The language shown in itself on one button, a thumb wide, whose arrows
// say that Left and Right step through the languages; a touch steps on.
std::shared_ptr<Container> languageChoice(int row) {
    const double y = rowY(row) + (rowHeight - languageHeight) / 2;
    auto choice = makeLayer("language_mc");
    auto button = makeFaceButton("language_btn", "", languageX, y, languageWidth, languageHeight, rgb(0x4a3468),
                                 rgb(0x140c22), 17);
    const TextStyle arrow = textStyle(13, dimCream);
    button->addChild(makeText("", "\u25C0", arrow, 10, (languageHeight - 18) / 2, 18, 18));
    button->addChild(makeText("", "\u25B6", arrow, languageWidth - 28, (languageHeight - 18) / 2, 18, 18));
    choice->addChild(button);
    return choice;
}

std::shared_ptr<MovieClip> closeButton() {
    auto close = makeClip("close_btn", 1, 598, 36);
    close->buttonMode = true;
    auto face = std::make_shared<Shape>();
    face->circle(18, 18, 17, verticalFill(rgb(0xe0304a), rgb(0x7a0a1c)), {goldText, 2});
    face->path("M11,11 L25,25 M25,11 L11,25", {8, 8, 20, 20}, Fill::none(), {creamText, 4});
    close->addChild(face);
    widenTouch(*close, thumb, thumb);
    return close;
}

// Frame n outlines row n; the page moves it to where the row is.
std::shared_ptr<MovieClip> rowFocus() {
    auto focus = makeClip("focus_mc", rows);
    focus->mouseEnabled = false;
    focus->addChild(makeRoundBox(rowLeft, 0, rowWidth, rowHeight, 14, Fill::solid(Color{255, 244, 208, 22}),
                             {Color{243, 205, 92, 210}, 2}));
    focus->y = rowY(1);
    return focus;
}

std::shared_ptr<MovieClip> resetConfirmation() {
    auto confirm = makeClip("reset_confirm_mc");
    // The shade puts the rows under it out of reach.
    addQuestionBox(*confirm, makeRoundBox(bodyX, bodyY, bodyWidth, bodyHeight, 22, Fill::solid(Color{0, 0, 0, 170})),
                   180, 170, 440, 262);
    confirm->addChild(makeText("confirm_title_txt", tr("START A NEW GAME?"), textStyle(26, goldText), 180, 190, 440, 34));
    auto lost = makeText("lost_txt", "", textStyle(17, creamText, false), 204, 238, 392, 96);
    lost->setMultiline(true);
    confirm->addChild(lost);
    auto focus = makeClip("confirm_focus_mc", 2);
    focus->mouseEnabled = false;
    focus->addChild(makeRoundBox(0, 0, 196, 58, 29, Fill::none(), {creamText, 3}));
    focus->addFrameAnimator([focus = focus.get()](int frame) { focus->x = frame == 1 ? 197 : 407; });
    focus->x = 197;
    focus->y = 353;
    confirm->addChild(focus);
    confirm->addChild(makeFaceButton("cancel_btn", tr("KEEP PLAYING"), 200, 356, 190, 52, rgb(0x52d46c), rgb(0x1f6f2e), 18));
    confirm->addChild(makeFaceButton("confirm_btn", tr("START OVER"), 410, 356, 190, 52, rgb(0xe0304a), rgb(0x7a0a1c), 18));
    confirm->visible = false;
    return confirm;
}

std::shared_ptr<Container> panel() {
    auto panel = makeLayer("panel_mc");
    auto body = makeRoundBox(bodyX, bodyY, bodyWidth, bodyHeight, 22, verticalFill(panelTop, panelBottom), {goldText, 4});
    body->onPointerDown = [] {};
    body->covers = true;
    panel->addChild(body);
    panel->addChild(makeRoundBox(bodyX + 8, bodyY + 8, bodyWidth - 16, 56, 16, Fill::solid(Color{255, 255, 255, 18})));
    panel->addChild(makeText("title_txt", tr("SETTINGS"), textStyle(30, goldText), bodyX, 48, bodyWidth, 38));
    panel->addChild(closeButton());
    panel->addChild(rowFocus());
    panel->addChild(rowLabel("sound_txt", tr("SOUND EFFECTS"), 1));
    panel->addChild(switchButton("sound_btn", 1));
    panel->addChild(rowLabel("music_txt", tr("MUSIC"), 2));
    panel->addChild(switchButton("music_btn", 2));
    panel->addChild(rowLabel("volume_lbl_txt", tr("VOLUME"), 3));
    panel->addChild(volumeControl());
    panel->addChild(rowLabel("fullscreen_txt", tr("FULL SCREEN"), 4));
    panel->addChild(switchButton("fullscreen_btn", 4));
    panel->addChild(rowLabel("language_lbl_txt", tr("LANGUAGE"), 5));
    panel->addChild(languageChoice(5));
    panel->addChild(rowLabel("reset_txt", tr("NEW GAME"), 6));
    panel->addChild(makeFaceButton("reset_btn", tr("START OVER"), actionX, rowY(6) + 7, actionWidth, actionHeight,
                               rgb(0xe0304a), rgb(0x7a0a1c), 18));
    panel->addChild(rowLabel("notifications_txt", tr("NOTIFICATIONS"), 7));
    panel->addChild(switchButton("notifications_btn", 7));
    panel->addChild(rowLabel("quit_txt", tr("QUIT"), 8));
    // Where the platform says how the saved game is kept (a browser).
    panel->addChild(rowLabel("storage_lbl_txt", tr("SAVED GAME"), 8));
    panel->addChild(makeText("storage_txt", "", textStyle(20, goldText, true, TextAlign::right), actionX - 40,
                             rowY(8) + 16, actionWidth + 40, 26));
    panel->addChild(makeFaceButton("quit_btn", tr("QUIT GAME"), actionX, rowY(8) + 7, actionWidth, actionHeight,
                               rgb(0x5a4470), rgb(0x150d20), 18));
    panel->addChild(makeText("keys_txt", tr("\u2191\u2193 CHOOSE   RETURN CHANGES   \u2190\u2192 VOLUME   ESC CLOSES"),
                             textStyle(12, dimCream), bodyX, 512, bodyWidth, 18));
    panel->addChild(makeText("keys2_txt", tr("S OPENS THIS PAGE ANYWHERE   F11 FULL SCREEN"), textStyle(12, dimCream),
                             bodyX, 532, bodyWidth, 18));
    panel->addChild(resetConfirmation());
    return panel;
}

DisplayObjectPtr makeSettingsPage() {
    auto page = makeClip("settings_mc");
    auto backdrop = std::make_shared<Shape>();
    backdrop->name = "backdrop_mc";
    // 100x100: the client scales it over the whole frame.
    backdrop->rect(0, 0, 100, 100, Fill::solid(Color{0, 0, 0, 150}));
    backdrop->onPointerDown = [] {};
    backdrop->covers = true;  // the page beneath is out of play while this is open
    page->addChild(backdrop);
    page->addChild(panel());
    page->visible = false;
    return page;
}

}  // namespace

double settingsRowTop(int row, double rowStep) { return firstRowY + rowStep * (row - 1); }

void registerSettingsPageArt(AssetCatalogue& catalogue) {
    catalogue.registerClip("SettingsPage", [] { return makeSettingsPage(); });
}

}  // namespace qs
