#pragma once
// The running extremes of boxes: each side starts unset, takes the first box
// added and then only widens. Boxes without finite edges are left out.

#include <algorithm>
#include <optional>

#include "view/finite_box.h"
#include "view/selection_box.h"

class BoxExtent {
public:
    void Add(float x, float y, float width, float height) {
        if (!HasFiniteEdges(x, y, width, height)) return;
        if (!box_) {
            box_ = LogicalBox{.left = x, .top = y, .right = x + width, .bottom = y + height};
            return;
        }
        box_->right = std::max(box_->right, x + width);
        box_->left = std::min(box_->left, x);
        box_->top = std::min(box_->top, y);
        box_->bottom = std::max(box_->bottom, y + height);
    }
    // The extremes, or nothing while no box was added.
    const std::optional<LogicalBox>& Box() const { return box_; }

private:
    std::optional<LogicalBox> box_;
};
