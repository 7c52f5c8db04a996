#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

// Writes every event it receives into a shared journal, as "<name>:<event>".
class Recorder : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    explicit Recorder(std::string* journal) : journal_(journal) {}
    void OnBeginDrag(PointerEventData&) override {
        Write("begin");
        if (passThrough) passThrough->blocksRaycasts = false;
    }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData& e) override {
        Write("end");
        lastDropTarget = e.dropTarget.Get();
        if (passThrough) passThrough->blocksRaycasts = true;
    }
    void OnDrop(PointerEventData& e) override {
        Write("drop");
        droppedFrom = e.pointerDrag.Get();
    }
    GameObject* lastDropTarget = nullptr;
    GameObject* droppedFrom = nullptr;
    CanvasGroup* passThrough = nullptr;  // let the pointer through while dragged, like a puzzle piece

private:
    void Write(const char* what) { *journal_ += gameObject().name() + ":" + what + " "; }
    std::string* journal_;
};

// A draggable item on the left and two drop targets on the right, one holding a plain child image.
class DragDrop : public UiFixture {
protected:
    DragDrop() {
        item = AddRecorder("Item", {-300, 0});
        target = AddRecorder("Target", {300, 0});
        other = AddRecorder("Other", {300, 500});
        AddWidget<UIImage>("TargetChild", {0, 0}, {60, 60}, &target->transform())->raycastTarget = true;
        item->passThrough = item->gameObject().AddComponent<CanvasGroup>();
        Frame();
    }
    Recorder* AddRecorder(const std::string& name, glm::vec2 position) {
        auto* image = AddWidget<UIImage>(name, position, {200, 200});
        image->raycastTarget = true;
        return image->gameObject().AddComponent<Recorder>(&journal);
    }
    void DragItemTo(glm::vec2 to) { Drag(Center() + glm::vec2(-300, 0), to); }
    std::string journal;
    Recorder* item = nullptr;
    Recorder* target = nullptr;
    Recorder* other = nullptr;
};

TEST_F(DragDrop, ReleaseOverATargetDropsThereBeforeTheDragEnds) {
    DragItemTo(Center() + glm::vec2(300, 0));  // over the target's child: the drop bubbles up to the target
    EXPECT_EQ(journal,
              "Item:begin Item:drag Item:drag Item:drag Item:drag Item:drag Item:drag Item:drag "
              "Target:drop Item:end ");
    EXPECT_EQ(target->droppedFrom, &item->gameObject()) << "the drop names the dragged object";
    EXPECT_EQ(item->lastDropTarget, &target->gameObject()) << "the end-drag sees who took the drop";
    EXPECT_EQ(other->droppedFrom, nullptr);
}

TEST_F(DragDrop, NoDropWithoutADragOrATarget) {
    Tap(Center() + glm::vec2(-300, 0));
    EXPECT_EQ(journal, "") << "a tap is no drag";

    DragItemTo(Center() + glm::vec2(0, -600));  // empty canvas
    EXPECT_EQ(journal.find("drop"), std::string::npos) << journal;
    EXPECT_NE(journal.find("Item:end"), std::string::npos);
    EXPECT_EQ(item->lastDropTarget, nullptr);

    journal.clear();
    Drag(Center() + glm::vec2(-300, 0), Center() + glm::vec2(-290, 0));  // under the drag threshold
    EXPECT_EQ(journal, "");
}

TEST_F(DragDrop, AnItemThatStillBlocksRaycastsDropsOnItself) {
    // The reason a dragged piece turns its raycasts off: otherwise it hides every target.
    item->passThrough = nullptr;
    Drag(Center() + glm::vec2(-300, 0), Center() + glm::vec2(-250, 0));
    EXPECT_NE(journal.find("Item:drop Item:end"), std::string::npos) << journal;
}

}  // namespace
}  // namespace tt
