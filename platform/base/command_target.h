#pragma once
// Command handling in the framework's style: every object on the command
// route holds a table of the commands it handles and of the update handlers
// that decide whether a command is enabled or checked. A handler may serve a
// single command or a range of ids.

#include <functional>
#include <vector>

namespace platform {

class CmdUI;

class CommandTarget {
public:
    using Handler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CmdUI& cmdUI, int id)>;

    CommandTarget() = default;
    virtual ~CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;

    // The handler of `id`, or null. A later entry for the same id wins, so a
    // derived class's entry replaces its base's.
    const Handler* FindHandler(int id) const;
    const UpdateHandler* FindUpdateHandler(int id) const;

protected:
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, Handler handler);
    void OnUpdate(int id, std::function<void(CmdUI&)> handler);
    void OnUpdateRange(int first, int last, UpdateHandler handler);

private:
    template <typename F>
    struct Entry {
        int first;
        int last;
        F handler;
    };
    std::vector<Entry<Handler>> handlers_;
    std::vector<Entry<UpdateHandler>> updateHandlers_;
};

}  // namespace platform
