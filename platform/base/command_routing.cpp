/*
 * Walks a command chain first to last, skipping null entries. UpdateCommand lets only the first
 * target with an update handler decide, and wraps the caller's CmdUI to learn whether Enable was
 * called. When it was not, enablement falls back to whether any target has a command handler.
 * IsCommandEnabled runs that update against a probe, and RouteCommand requires it before calling
 * the first handler.
 */
#include "platform/base/command_routing.h"

#include "platform/base/command_target.h"
#include "platform/base/ui_services.h"

namespace platform {

namespace {

// Passes calls on and notes whether the enabled state was set.
class TrackingCmdUI : public CmdUI {
public:
    explicit TrackingCmdUI(CmdUI& inner) : inner_(inner) {}
    void Enable(bool on) override {
        enableSet_ = true;
        inner_.Enable(on);
    }
    void SetCheck(bool on) override { inner_.SetCheck(on); }
    void SetRadio(bool on) override { inner_.SetRadio(on); }
    bool EnableSet() const { return enableSet_; }

private:
    CmdUI& inner_;
    bool enableSet_ = false;
};

// Keeps the last Enable value, false when Enable is never called, and discards the check state.
class EnabledProbe : public CmdUI {
public:
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    bool enabled = false;
};

const CommandTarget::Handler* FindFirstHandler(CommandChain chain, int id) {
    for (CommandTarget* target : chain)
        if (target)
            if (const auto* handler = target->FindHandler(id)) return handler;
    return nullptr;
}

}  // namespace

void UpdateCommand(CommandChain chain, int id, CmdUI& cmdUI) {
    TrackingCmdUI tracking(cmdUI);
    for (CommandTarget* target : chain) {
        if (!target) continue;
        if (const auto* update = target->FindUpdateHandler(id)) {
            (*update)(tracking, id);
            // Only the first update handler runs, even when it never calls Enable.
            break;
        }
    }
    // An update handler that only sets the check still leaves enablement to this fallback.
    if (!tracking.EnableSet()) cmdUI.Enable(FindFirstHandler(chain, id) != nullptr);
}

bool IsCommandEnabled(CommandChain chain, int id) {
    EnabledProbe probe;
    UpdateCommand(chain, id, probe);
    return probe.enabled;
}

bool RouteCommand(CommandChain chain, int id) {
    if (!IsCommandEnabled(chain, id)) return false;
    const auto* handler = FindFirstHandler(chain, id);
    if (!handler) return false;
    // The handler may close the window that owns it: run a copy.
    auto run = *handler;
    run(id);
    return true;
}

}  // namespace platform
