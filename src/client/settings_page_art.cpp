/*
 * Builds the settings page as one display tree: a dimming backdrop, then a panel holding the close
 * button, the tabs, the highlight, the rows and the hidden question before a new game. The rows
 * come from the settingsRows table and are all drawn with their top at y = 0, one over another, so
 * the page has to place them before they make sense on screen. Children are added from back to
 * front, and their order decides what covers what. The page finds the parts by the names given
 * here, so a name changed here must change there too.
 */
#include "client/settings_page_art.h"

#include <memory>
#include <string>

#include "art/art_parts.h"
#include "client/settings_rows.h"

namespace qs {

namespace {

// The panel's body, in the screen's 800x600 design units.
constexpr double bodyX = 150, bodyY = 30, bodyWidth = 500, bodyHeight = 540;
// A row spans 170 to 630. Labels start 16 inside its left edge and action buttons end at 434 + 180
// = 614, 16 inside its right.
constexpr double rowLeft = 170, rowWidth = 460;
constexpr double labelX = 186;
constexpr double actionX = 434, actionWidth = 180;
// The tabs head the page, clear of the close button's reach.
constexpr double tabsY = 46, tabHeight = 40, tabGap = 6, tabsWidth = 396;
// With four tabs, three gaps of 6 leave 378 of the 396, so each is 94.5 wide. They start at 170,
// 270.5, 371 and 471.5, and the last ends at 566, left of the close button at 598.
constexpr double tabWidth = (tabsWidth - tabGap * (settingsTabCount - 1)) / settingsTabCount;
// A thumb on a phone 390 pixels high: 44 CSS pixels.
constexpr double thumb = 68;

const Color panelTop = rgb(0x3b1a5e);
const Color panelBottom = rgb(0x160726);
const Color dimCream = rgb(0xb8a8c8);

// As wide as the row leaves beside its control.
std::shared_ptr<TextField> rowLabel(const std::string& name, const Message& text, RowControl control) {
    // From x = 186 a switch's label may reach 486, an action's 422 (12 short of its button at 434)
    // and any other 366. A translation has to fit these widths.
    const double width = control == RowControl::toggle ? 300 : control == RowControl::action ? 236 : 180;
    return makeText(name, text, textStyle(19, creamText, true, TextAlign::left), labelX, 16, width, 26);
}

std::shared_ptr<MovieClip> rowControl(const SettingsRowSpec& row) {
    switch (row.control) {
        case RowControl::toggle: return makeSettingsSwitch(row.controlPart);
        case RowControl::volume: return makeVolumeControl(row.controlPart);
        case RowControl::stepper: return makeStepper(row.controlPart);
        // Leaves the switch for the return below, so the function ends in a return whatever the
        // value.
        case RowControl::action: break;
    }
    return makeRowAction(row.controlPart, settingsActionLabel(row.row), row.look);
}

// Frame 1 a tab behind, frame 2 the tab on show, joined to the rows below.
std::shared_ptr<MovieClip> tab(int index) {
    const double x = rowLeft + (tabWidth + tabGap) * index;
    // The same index picks the part's name here and the title below, so settingsTabParts must keep
    // the order of SettingsTab.
    auto button = makeClip(settingsTabParts[static_cast<std::size_t>(index)], 2, x, tabsY);
    button->buttonMode = true;
    button->addTimelineChild(makeRoundBox(0, 0, tabWidth, tabHeight, 12, verticalFill(rgb(0x2e1648), rgb(0x1a0a2c)),
                                          {rgb(0x7a5a9a), 1.5}),
                             1, 1);
    button->addTimelineChild(makeRoundBox(0, 0, tabWidth, tabHeight, 12, verticalFill(rgb(0x6a3c9a), rgb(0x3b1a5e)),
                                          {goldText, 2}),
                             2, 2);
    const Message title = settingsTabTitle(static_cast<SettingsTab>(index));
    // Each frame has its own title, with the same name, place and size, so only the colour changes
    // when the tab comes forward.
    button->addTimelineChild(makeText("title_txt", title, textStyle(14, dimCream), 0, 11, tabWidth, 20), 1, 1);
    button->addTimelineChild(makeText("title_txt", title, textStyle(14, goldText), 0, 11, tabWidth, 20), 2, 2);
    // The touch area is 68 high though the tab is drawn 40 high. Its width stays the tab's own, so
    // it does not claim a neighbour's touches.
    widenTouch(*button, tabWidth, thumb);
    return button;
}

std::shared_ptr<MovieClip> closeButton() {
    auto close = makeClip("close_btn", 1, 598, 36);
    close->buttonMode = true;
    auto face = std::make_shared<Shape>();
    face->circle(18, 18, 17, verticalFill(rgb(0xe0304a), rgb(0x7a0a1c)), {goldText, 2});
    face->path("M11,11 L25,25 M25,11 L11,25", {8, 8, 20, 20}, Fill::none(), {creamText, 4});
    close->addChild(face);
    widenTouch(*close, thumb, thumb - 16);
    return close;
}

std::shared_ptr<MovieClip> rowFocus() {
    auto focus = makeClip("focus_mc");
    // The highlight lies over the whole width of a row and must not take the clicks meant for the
    // row's control.
    focus->mouseEnabled = false;
    focus->addChild(makeRoundBox(rowLeft, 0, rowWidth, settingsRowHeight, 14, Fill::solid(Color{255, 244, 208, 22}),
                                 {Color{243, 205, 92, 210}, 2}));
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
    // The ring is 3 larger than a 190x52 button on each side: 196x58, placed at 197 or 407 for
    // buttons at 200 and 410, and at y 353 for their 356.
    focus->addChild(makeRoundBox(0, 0, 196, 58, 29, Fill::none(), {creamText, 3}));
    // Captures a plain pointer: a shared one would make the clip own itself through its animator
    // and never be freed.
    focus->addFrameAnimator([focus = focus.get()](int frame) { focus->x = frame == 1 ? 197 : 407; });
    focus->x = 197;
    focus->y = 353;
    confirm->addChild(focus);
    confirm->addChild(
        makeFaceButton("cancel_btn", tr("KEEP PLAYING"), 200, 356, 190, 52, rgb(0x52d46c), rgb(0x1f6f2e), 18));
    confirm->addChild(
        makeFaceButton("confirm_btn", tr("START OVER"), 410, 356, 190, 52, rgb(0xe0304a), rgb(0x7a0a1c), 18));
    confirm->visible = false;
    return confirm;
}

// Makes the rows of all the tabs at once; none is left out here for its tab or its platform, which
// is for the page to decide.
void addRows(Container& panel) {
    for (const SettingsRowSpec& row : settingsRows) {
        panel.addChild(rowLabel(row.labelPart, settingsRowLabel(row.row), row.control));
        panel.addChild(rowControl(row));
    }
    // Where the platform says how the saved game is kept (a browser).
    panel.addChild(rowLabel("storage_lbl_txt", tr("SAVED GAME"), RowControl::action));
    // Starts at 394 and is 220 wide, so its right-aligned text ends at 614, level with the action
    // buttons.
    panel.addChild(makeText("storage_txt", "", textStyle(19, goldText, true, TextAlign::right), actionX - 40, 16,
                            actionWidth + 40, 26));
}

std::shared_ptr<Container> panel() {
    auto panel = makeLayer("panel_mc");
    auto body = makeRoundBox(bodyX, bodyY, bodyWidth, bodyHeight, 22, verticalFill(panelTop, panelBottom), {goldText, 4});
    // An empty handler is enough to make the body take a touch between the controls, which then
    // does nothing.
    body->onPointerDown = [] {};
    body->covers = true;
    panel->addChild(body);
    panel->addChild(makeRoundBox(bodyX + 8, bodyY + 8, bodyWidth - 16, 58, 16, Fill::solid(Color{255, 255, 255, 18})));
    panel->addChild(closeButton());
    for (int index = 0; index < settingsTabCount; ++index) {
        panel->addChild(tab(index));
    }
    // Added before the rows, so the highlight is drawn behind their labels and controls.
    panel->addChild(rowFocus());
    addRows(*panel);
    // Boxes tall enough for a capital's accent.
    panel->addChild(makeText("hint_txt", "", textStyle(12, goldText, false), bodyX + 12, 484, bodyWidth - 24, 21));
    panel->addChild(makeText("keys_txt", tr("\u2191\u2193 CHOOSE   \u2190\u2192 CHANGE   TAB NEXT PAGE   ESC CLOSES"),
                             textStyle(12, dimCream, false), bodyX, 509, bodyWidth, 21));
    panel->addChild(makeText("keys2_txt", tr("S OPENS THIS PAGE ANYWHERE   F11 FULL SCREEN"), textStyle(12, dimCream, false),
                             bodyX, 531, bodyWidth, 21));
    // Added last, so its shade lies over the tabs, the rows and the close button while the
    // question is open.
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

void registerSettingsPageArt(AssetCatalogue& catalogue) {
    // The tree is built when the catalogue calls this, not at registration, and each call makes a
    // new one.
    catalogue.registerClip("SettingsPage", [] { return makeSettingsPage(); });
}

}  // namespace qs
