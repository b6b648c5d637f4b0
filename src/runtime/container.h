#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display_object.h"

namespace qs {

// A display object with children, drawn in order (the last on top).
class Container : public DisplayObject {
public:
    // Adds on top; a child that has another parent is moved here.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, std::size_t index);
    // Detaches the child; returns it (null if it is not a child of this).
    DisplayObjectPtr removeChild(DisplayObject* child);
    void removeChildren();
    bool contains(const DisplayObject* child) const;
    void bringToTop(DisplayObject* child);

    std::size_t numChildren() const { return children.size(); }
    DisplayObject* childAt(std::size_t index) const { return children.at(index).get(); }
    const std::vector<DisplayObjectPtr>& childList() const { return children; }

    // The first child with the given instance name, or null.
    DisplayObject* getChildByName(std::string_view childName) const;
    // A descendant by a dotted path of instance names ("page.message_mc.message_txt").
    DisplayObject* find(std::string_view path) const;
    template <class T>
    T* findAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }

    // Clips the drawing (and pointer input) of the children, in local units.
    std::optional<RectF> clipRect;

    RectF bounds() const override;
    DisplayObject* hitTest(double stageX, double stageY, const Transform& parentToStage) override;
    void collectDrawing(DrawList& list, const Transform& toStage, double parentAlpha,
                        const RectF* clip) const override;
    void advanceFrame() override;
    bool needsFrames() const override;

protected:
    // Subclasses that show children only over spans of frames attach and
    // detach them with these, keeping their order.
    void attach(DisplayObjectPtr child, std::size_t index);
    void detach(DisplayObject* child);

private:
    // advanceFrame steps the live list without copying it each frame; the
    // first change a handler makes while it walks copies out the children not
    // yet stepped, so those (and only those still ours) are stepped next.
    struct Walk {
        std::size_t next = 0;
        bool copied = false;
        std::vector<DisplayObjectPtr> rest;
        Walk* outer = nullptr;
    };
    void keepWalkBeforeChange();

    std::vector<DisplayObjectPtr> children;
    Walk* walk = nullptr;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace qs
