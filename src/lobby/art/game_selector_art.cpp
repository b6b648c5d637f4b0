/*
 * Builds the lobby page in code and registers the artwork of the lobby and its bonus pages
 * together. makeLobby() lays the page out in layers: background and balance, the tile frame with
 * its arrows, the bottom buttons, and above them a dimming layer, the payments panel, the
 * first-deposit banner and the All In question. These upper layers rely on being added after what
 * they cover. Texts that depend on the player or the store start empty.
 */
#include <memory>
#include <string>

#include "account/common.h"
#include "client/money_text.h"
#include "art/art_parts.h"
#include "lobby/art/lobby_art.h"
#include "lobby/game_selector_btn.h"
#include "runtime/shape.h"

namespace qs {

namespace {

// Credits by pack number, which also picks the picture, lobby/pack_0 to pack_7, and the button's
// name, so the order must match the pictures. The loop in paymentsPanel() counts to 8, the size of
// this array.
constexpr std::array<int, 8> packCredits{1000, 2500, 5000, 10000, 20000, 50000, 100000, 200000};

std::shared_ptr<MovieClip> balancePlaque(const AssetCatalogue& catalogue) {
    auto plaque = makeClip("balance_plaque_mc", 1, 524, 8);
    plaque->addChild(makePicture(catalogue, "lobby/balance_plaque"));
    plaque->mouseEnabled = false;
    return plaque;
}

// The bonus button's faces, with a caption over the button that names each.
// Frame 4: the time service cannot give the time, and why, in reason_txt.
std::shared_ptr<MovieClip> bonusFace(const AssetCatalogue& catalogue) {
    auto face = pictureFrames(
        catalogue, "bonus_btn_mc",
        {"lobby/bonus_ready", "lobby/bonus_waiting", "lobby/bonus_counting", "lobby/bonus_offline"}, 40, 474);
    // The face just displays; touches go to button_bonus_mc, the clear area that makeLobby() lays
    // over it at the same (40, 474).
    face->mouseEnabled = false;
    auto time = makeText("time_txt", "", textStyle(24, goldText), 84, 34, 102, 34);
    face->addChild(time);
    auto offline = makeText("offline_txt", "OFFLINE", textStyle(18, rgb(0xff8a8a)), 80, 29, 110, 22);
    face->addChild(offline);
    auto reason = makeText("reason_txt", "", textStyle(11, creamText), 76, 53, 118, 16);
    face->addChild(reason);
    auto caption = makeText("caption_txt", "", textStyle(14, creamText), 0, -20, 200, 18);
    face->addChild(caption);
    face->addFrameAnimator([time = time.get(), offline = offline.get(), reason = reason.get(),
                            caption = caption.get()](int frame) {
        // Frames 2 and 4 carry the same caption, CARDS BONUS; frame 4 differs by the offline text
        // and its reason, frame 3 by the time.
        time->visible = frame == 3;
        offline->visible = frame == 4;
        reason->visible = frame == 4;
        caption->setText(frame == 1 ? "FREE TICKET READY!" : frame == 3 ? "NEXT FREE TICKET" : "CARDS BONUS");
        caption->setColor(frame == 1 ? goldText : creamText);
    });
    // Starts on the waiting picture, because frame 1 would announce a ready ticket from the
    // outset.
    face->gotoAndStop(2);
    return face;
}

std::shared_ptr<MovieClip> touchArea(const std::string& name, double x, double y, double width, double height) {
    auto area = makeClip(name, 1, x, y);
    auto shape = std::make_shared<Shape>();
    // Alpha 0 keeps the shape unseen; it is there to give the otherwise empty clip a size that can
    // be touched.
    shape->rect(0, 0, width, height, Fill::solid(Color{0, 0, 0, 0}));
    area->addChild(shape);
    return area;
}

std::shared_ptr<MovieClip> labelledButton(const AssetCatalogue& catalogue, const std::string& name,
                                          std::initializer_list<const char*> faces, const std::string& label,
                                          double x, double y, double labelX, double labelWidth) {
    // Takes a list of faces so that a button can have states: All In passes one picture, while Buy
    // passes two, the second its active look.
    auto button = pictureFrames(catalogue, name, faces, x, y);
    button->addChild(makeText("label_txt", label, textStyle(30, creamText), labelX, 18, labelWidth, 44));
    return button;
}

std::shared_ptr<MovieClip> packButton(const AssetCatalogue& catalogue, int pack) {
    // Four to a row: pack 5 is in column 5 % 4 = 1 and row 5 / 4 = 1, so it sits at x = 194, y =
    // 210.
    const double x = 30 + 164 * (pack % 4);
    const double y = 80 + 130 * (pack / 4);
    auto button = makeButton(catalogue, "button" + std::to_string(pack) + "_mc",
                            "lobby/pack_" + std::to_string(pack), x, y);
    button->addChild(makeText("credits_txt", creditsAmount(packCredits[static_cast<std::size_t>(pack)]),
                             textStyle(19, goldText), 12, 66, 126, 20));
    // "CREDITS", or the bonus the first pack brings.
    button->addChild(makeText("caption_txt", "CREDITS", textStyle(12, creamText), 12, 85, 126, 15));
    // The store's price, shown once the store has given it.
    auto price = makeClip("price_mc", 1, 8, 8);
    price->addChild(makeRoundBox(0, 0, 70, 22, 11, Fill::solid(Color{10, 6, 24, 210}), {goldText, 1.5}));
    price->addChild(makeText("price_txt", "", textStyle(14, creamText), 4, 2, 62, 18));
    price->mouseEnabled = false;
    price->visible = false;
    button->addChild(price);
    return button;
}

std::shared_ptr<MovieClip> paymentsPanel(const AssetCatalogue& catalogue) {
    auto panel = makeClip("payments_mc", 1, 50, 90);
    auto background = makePicture(catalogue, "lobby/payments_bg");
    background->covers = true;
    panel->addChild(background);
    // The panel swallows touches so the tiles under it stay out of reach.
    panel->onClick = [] {};
    for (int pack = 0; pack < 8; ++pack) {
        panel->addChild(packButton(catalogue, pack));
    }
    // The lobby's banner bears the same name, first_deposit_mc, but is a child of the page, so a
    // search by name has to start from the right parent.
    auto badge = makeClip("first_deposit_mc", 1, 200, 326);
    badge->addChild(makePicture(catalogue, "lobby/first_deposit_badge"));
    badge->addChild(makeText("badge_txt", "YOUR FIRST PACK IS DOUBLED!", textStyle(17, goldText, true, TextAlign::left),
                            96, 36, 300, 24));
    badge->mouseEnabled = false;
    panel->addChild(badge);
    // In the badge's place once the offer is over.
    auto note = makeText("note_txt", "", textStyle(13, creamText), 40, 352, 620, 36);
    note->setText(tr("PRICES ARE YOUR STORE'S. CREDITS ARE FOR PLAY ONLY AND CANNOT BE CASHED OUT."));
    note->setMultiline(true);
    // Starts hidden because it shares its space with the badge: the badge text begins at y = 326 +
    // 36 = 362, inside the note's 352 to 388.
    note->visible = false;
    panel->addChild(note);
    panel->addChild(makeButton(catalogue, "button_mc", "lobby/close_button", 638, 8));
    return panel;
}

// The whole banner buys; its button under the frame says so.
std::shared_ptr<MovieClip> firstDepositBanner(const AssetCatalogue& catalogue) {
    auto banner = makeClip("first_deposit_mc", 1, 100, 130);
    auto area = makeButton(catalogue, "area_mc", "lobby/first_deposit_banner", 0, 0);
    // Relies on makeButton() having put the picture in as the first child.
    area->childAt(0)->covers = true;
    auto button = makePicture(catalogue, "lobby/banner_button", 158, 270);
    button->covers = true;
    // The button picture and its text are children of the area, so a touch on them counts as one
    // on the banner. close_mc is a sibling added later, which keeps it on top and separate.
    area->addChild(button);
    area->addChild(makeText("offer_txt", "BUY CREDITS NOW", textStyle(20, creamText), 178, 283, 240, 26));
    banner->addChild(area);
    banner->addChild(makeButton(catalogue, "close_mc", "lobby/close_button", 546, 10));
    return banner;
}

// Asked before the All In key stakes the whole balance (a touch on All In
// stakes it at once, as the button says).
std::shared_ptr<MovieClip> allInConfirmation() {
    auto confirm = makeClip("allin_confirm_mc");
    auto shade = std::make_shared<Shape>();
    shade->rect(0, 0, 800, 600, Fill::solid(Color{0, 0, 0, 160}));  // the lobby under it is out of reach
    // The box is centred on the 800 x 600 page: 170 + 460 / 2 = 400 and 170 + 260 / 2 = 300. shade
    // is moved from here and must not be used afterwards.
    addQuestionBox(*confirm, std::move(shade), 170, 170, 460, 260);
    confirm->addChild(makeText("title_txt", "ALL IN?", textStyle(30, goldText), 170, 188, 460, 38));
    auto question = makeText("allin_txt", "", textStyle(18, creamText, false), 196, 236, 408, 72);
    question->setMultiline(true);
    confirm->addChild(question);
    confirm->addChild(makeFaceButton("yes_btn", "ALL IN", 200, 326, 190, 52, rgb(0xe0304a), rgb(0x7a0a1c), 20));
    confirm->addChild(makeFaceButton("no_btn", "CANCEL", 410, 326, 190, 52, rgb(0x5a4470), rgb(0x150d20), 20));
    confirm->addChild(makeText("keys_txt", "RETURN: ALL IN    ESC: CANCEL", textStyle(12, creamText), 170, 396, 460,
                               18));
    confirm->visible = false;
    return confirm;
}

// Dims the lobby under the payments panel and the banner and takes the
// touches meant for what lies beneath.
std::shared_ptr<MovieClip> modalDim() {
    auto dim = makeClip("modal_dim_mc");
    auto shade = std::make_shared<Shape>();
    shade->rect(0, 0, 800, 600, Fill::solid(Color{4, 2, 12, 150}));
    shade->covers = true;
    dim->addChild(shade);
    dim->visible = false;
    return dim;
}

// The 2x3 tiles (710 x 352 units at full size) between the arrows, shrunk
// so that each arrow's middle lies 34 units clear of them: on a phone 390
// pixels high that is a thumb's width for the arrow.
std::shared_ptr<MovieClip> tileGrid() {
    constexpr double left = 58, right = 742, fullWidth = 710, fullHeight = 352, middleY = 260;
    // (742 - 58) / 710 is about 0.963, so the grid fills the width from left to right. Its height
    // becomes about 339, and taking half of that from middleY puts the top near y = 90.
    constexpr double scale = (right - left) / fullWidth;
    auto grid = makeClip("buttons_frame_mc", 1, left, middleY - fullHeight * scale / 2);
    grid->scaleX = grid->scaleY = scale;
    return grid;
}

DisplayObjectPtr makeLobby(const AssetCatalogue& catalogue) {
    auto page = makeClip("lobby_mc");
    page->addChild(makePicture(catalogue, "lobby/background"));
    page->addChild(balancePlaque(catalogue));
    page->addChild(makeText("balance_txt", "", textStyle(26, goldText, true, TextAlign::right), 574, 16, 128, 40));
    page->addChild(makeText("currency_txt", "", textStyle(14, creamText, true, TextAlign::left), 706, 26, 70, 24));
    page->addChild(tileGrid());
    page->addChild(makeButton(catalogue, "button_left_mc", "lobby/arrow_left", 2, 222));
    page->addChild(makeButton(catalogue, "button_right_mc", "lobby/arrow_right", 754, 222));
    page->addChild(bonusFace(catalogue));
    page->addChild(touchArea("button_bonus_mc", 40, 474, 200, 100));
    page->addChild(labelledButton(catalogue, "allin_mc", {"lobby/allin"}, "ALL IN", 310, 484, 62, 106));
    page->addChild(labelledButton(catalogue, "button_buy_mc", {"lobby/buy", "lobby/buy_active"}, "BUY", 580, 484,
                                  70, 98));
    // From here the order decides what is out of reach: the dim covers the page so far, the panel
    // and the banner lie above it, and the All In question, with its own shade, above them.
    page->addChild(modalDim());
    page->addChild(paymentsPanel(catalogue));
    page->addChild(firstDepositBanner(catalogue));
    page->addChild(allInConfirmation());
    return page;
}

}  // namespace

void registerGameSelectorArt(AssetCatalogue& catalogue, const std::vector<int>& gameIds) {
    // The lambda refers to the catalogue itself, not to a copy, so the object has to stay alive
    // and in place while the page can be built.
    catalogue.registerClip("GameSelectorMcArt", [&catalogue] { return makeLobby(catalogue); });
    // The tiles are registered apart from the page, whose buttons_frame_mc is empty when built.
    registerGameSelectorBtn(catalogue, gameIds);
}

void registerLobbyArt(AssetCatalogue& catalogue, const std::vector<int>& gameIds) {
    registerGameSelectorArt(catalogue, gameIds);
    registerGambleBonusArt(catalogue);
    registerCardsBonusArt(catalogue);
}

}  // namespace qs
