/*
 * Keeps images in a list ordered by last use, with a map from serial to list node. Find splices a
 * found node to the front, and Keep adds new images at the front. Keep then evicts from the back
 * while the content bytes exceed the budget, but never evicts the last remaining image.
 */
#include "platform/gfx/drawer/kept_images.h"

namespace platform::gfx::drawer {

std::shared_ptr<const Image> KeptImages::Find(uint64_t serial) {
    const auto found = bySerial_.find(serial);
    if (found == bySerial_.end()) return nullptr;
    // splice moves the node without invalidating the iterators held in bySerial_.
    images_.splice(images_.begin(), images_, found->second);
    return images_.front().second;
}

void KeptImages::Keep(uint64_t serial, Image image) {
    // A serial that is already kept stays as it was, and the new image is dropped.
    if (bySerial_.contains(serial)) return;
    bytes_ += image.ContentSize();
    images_.emplace_front(serial, std::make_shared<const Image>(std::move(image)));
    bySerial_[serial] = images_.begin();
    while (bytes_ > budget_ && images_.size() > 1) {
        bytes_ -= images_.back().second->ContentSize();
        bySerial_.erase(images_.back().first);
        images_.pop_back();
    }
}

}  // namespace platform::gfx::drawer
