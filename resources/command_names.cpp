#include "resources/command_names.h"

#include <array>
#include <string_view>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "resources/toolbars.h"

namespace res {

namespace {

struct OwnName {
    int id;
    const char* name;
};

// Commands that carry no text of their own in the menus or the string table.
constexpr std::array kOwnNames = {
    OwnName{ID_LETTER_SIZE, "Letter Size"},
    OwnName{ID_GUIDE_MODE, "Guide Lines"},
    OwnName{ID_EXPORT_SELECTION_PNG, "Export Selection as PNG"},
    OwnName{ID_EXPORT_SELECTION_SVG, "Export Selection as SVG"},
    OwnName{ID_VIEW_CUSTOMIZE, "Customize..."},
};

// The menus searched for a command's text, the document's menu first.
constexpr std::array kMenus = {IDR_MYKELV_TYPE, IDR_MAINFRAME, IDR_POPUP_EDIT};

// A menu text without its key hint and mnemonic marks ("&&" stays one "&").
std::string PlainMenuText(std::string_view text) {
    text = text.substr(0, text.find('\t'));
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

std::string MenuText(int id) {
    for (int menu : kMenus)
        for (const MenuItem& item : LoadMenu(menu))
            if (item.kind == MenuKind::Command && item.id == id && item.text) return PlainMenuText(item.text);
    return {};
}

// "Symbol n" for the n-th button of the symbol toolbar, else empty.
std::string SymbolName(int id) {
    int number = 0;
    for (int slot : LoadToolbar(IDR_SYMBOL_TOOLBAR).buttons) {
        if (slot == kSeparator) continue;
        ++number;
        if (slot == id) return "Symbol " + std::to_string(number);
    }
    return {};
}

std::string OwnNameOf(int id) {
    for (const OwnName& own : kOwnNames)
        if (own.id == id) return own.name;
    std::string symbol = SymbolName(id);
    return symbol.empty() ? "Command " + std::to_string(id) : symbol;
}

}  // namespace

std::string CommandName(int id) {
    if (std::string menu = MenuText(id); !menu.empty()) return menu;
    if (std::string_view tip = TooltipOf(LoadString(id)); !tip.empty()) return std::string(tip);
    return OwnNameOf(id);
}

}  // namespace res
