/*
 * Stores handlers as id ranges appended in registration order and looks them up by scanning from
 * the newest entry backward. A single-id registration becomes a one-id range whose wrapper drops
 * the id argument.
 */
#include "platform/base/command_target.h"

#include <algorithm>

namespace platform {

namespace {

template <typename Entries>
auto Find(const Entries& entries, int id) -> decltype(&entries.front().handler) {
    // The reverse scan makes the last registration covering id win: after a range 100 to 200 and
    // then OnCommand(150), id 150 finds the later entry and 151 the range. A range with first
    // greater than last matches nothing.
    auto it = std::find_if(entries.rbegin(), entries.rend(),
                           [id](const auto& e) { return id >= e.first && id <= e.last; });
    return it == entries.rend() ? nullptr : &it->handler;
}

}  // namespace

const CommandTarget::Handler* CommandTarget::FindHandler(int id) const { return Find(handlers_, id); }

const CommandTarget::UpdateHandler* CommandTarget::FindUpdateHandler(int id) const {
    return Find(updateHandlers_, id);
}

void CommandTarget::OnCommand(int id, std::function<void()> handler) {
    handlers_.push_back({id, id, [h = std::move(handler)](int) { h(); }});
}

void CommandTarget::OnCommandRange(int first, int last, Handler handler) {
    handlers_.push_back({first, last, std::move(handler)});
}

void CommandTarget::OnUpdate(int id, std::function<void(CmdUI&)> handler) {
    updateHandlers_.push_back({id, id, [h = std::move(handler)](CmdUI& ui, int) { h(ui); }});
}

void CommandTarget::OnUpdateRange(int first, int last, UpdateHandler handler) {
    updateHandlers_.push_back({first, last, std::move(handler)});
}

}  // namespace platform
