#include "platform/gfx/drawer/kept_images.h"

namespace platform::gfx::drawer {

std::shared_ptr<const Image> KeptImages::Find(uint64_t serial) {
    for (auto at = images_.begin(); at != images_.end(); ++at) {
        if (at->first != serial) continue;
        images_.splice(images_.begin(), images_, at);
        return images_.front().second;
    }
    return nullptr;
}

void KeptImages::Keep(uint64_t serial, Image image) {
    bytes_ += image.Bytes().size();
    images_.emplace_front(serial, std::make_shared<const Image>(std::move(image)));
    while (bytes_ > kKeptImageBytes && images_.size() > 1) {
        bytes_ -= images_.back().second->Bytes().size();
        images_.pop_back();
    }
}

}  // namespace platform::gfx::drawer
