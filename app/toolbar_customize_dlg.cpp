/*
 * A modeless dialog with two tabs. On the first tab, the ticks in a list show or hide the frame's
 * unlocked toolbars, and its buttons make, delete or reset them. On the second tab, a category
 * chosen from the document menu's popups and the standard toolbar lists its commands, which can be
 * added to a chosen toolbar. Each list entry and each target entry carries a pointer to its
 * toolbar as item data. The lists are rebuilt after each change, with signals blocked so that
 * setting a tick does not hide or show a toolbar.
 */
#include "app/toolbar_customize_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/main_frame.h"
#include "platform/ui/tool_bar.h"
#include "resources/command_ids.h"
#include "resources/command_names.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "resources/toolbars.h"

namespace {

QString CommandName(int id) { return QString::fromStdString(res::CommandName(id)); }

// Reads back the toolbar pointer that FillToolBars stored under Qt::UserRole. A null item gives
// null.
platform::ToolBar* ToolBarOf(const QListWidgetItem* item) {
    return item ? static_cast<platform::ToolBar*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

struct Category {
    QString name;
    std::vector<std::pair<int, QString>> commands;
};

// The document menu's popups, then every button of the standard toolbar.
std::vector<Category> Categories() {
    // Built anew from the resources on every call. Each top-level menu entry starts a category
    // with its '&' removed, and the command entries below it join the latest category. Other kinds
    // of entries are left out.
    std::vector<Category> categories;
    for (const res::MenuItem& item : res::LoadMenu(IDR_MYKELV_TYPE)) {
        if (item.depth == 0)
            categories.push_back({QString::fromUtf8(item.text).remove('&'), {}});
        else if (item.kind == res::MenuKind::Command)
            categories.back().commands.emplace_back(item.id, CommandName(item.id));
    }
    Category toolbar{QString::fromUtf8(res::LoadString(IDS_TOOLBAR_STANDARD)), {}};
    // Separators are not commands, so they are skipped.
    for (int id : res::LoadToolbar(IDR_STANDARD_TOOLBAR).buttons)
        if (id != res::kSeparator) toolbar.commands.emplace_back(id, CommandName(id));
    // The standard toolbar's category comes last, matching its index in the combo box.
    categories.push_back(toolbar);
    return categories;
}

}  // namespace

ToolbarCustomizeDlg::ToolbarCustomizeDlg(CMainFrame& frame) : QDialog(&frame), frame_(frame) {
    setWindowTitle(QStringLiteral("Customize"));
    auto* tabs = new QTabWidget;
    tabs->addTab(MakeToolBarsPage(), QStringLiteral("Toolbars"));
    tabs->addTab(MakeCommandsPage(), QStringLiteral("Commands"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Must come after MakeCommandsPage, because FillToolBars also fills target_, which that page
    // creates.
    FillToolBars();
}

QWidget* ToolbarCustomizeDlg::MakeToolBarsPage() {
    auto* page = new QWidget;
    toolBars_ = new QListWidget;
    toolBars_->setObjectName(QStringLiteral("toolbars"));
    // Only the user's ticks reach this handler: every tick set from code is made under a
    // QSignalBlocker.
    connect(toolBars_, &QListWidget::itemChanged, this, [](QListWidgetItem* item) {
        ToolBarOf(item)->setVisible(item->checkState() == Qt::Checked);
    });
    auto* buttons = new QVBoxLayout;
    auto addButton = [&](const char* text, void (ToolbarCustomizeDlg::*act)()) {
        auto* button = new QPushButton(QString::fromUtf8(text));
        connect(button, &QPushButton::clicked, this, act);
        buttons->addWidget(button);
    };
    addButton("New...", &ToolbarCustomizeDlg::NewToolBar);
    addButton("Delete", &ToolbarCustomizeDlg::DeleteToolBar);
    addButton("Reset", &ToolbarCustomizeDlg::ResetToolBar);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(toolBars_);
    layout->addLayout(buttons);
    return page;
}

QWidget* ToolbarCustomizeDlg::MakeCommandsPage() {
    auto* page = new QWidget;
    categories_ = new QComboBox;
    categories_->setObjectName(QStringLiteral("categories"));
    for (const Category& category : Categories()) categories_->addItem(category.name);
    // The category items were added before this connection, so no fill has happened yet; the
    // explicit FillCommands(0) below fills the first category.
    connect(categories_, &QComboBox::currentIndexChanged, this, &ToolbarCustomizeDlg::FillCommands);
    commands_ = new QListWidget;
    commands_->setObjectName(QStringLiteral("commands"));
    target_ = new QComboBox;
    auto* add = new QPushButton(QStringLiteral("Add to toolbar"));
    connect(add, &QPushButton::clicked, this, &ToolbarCustomizeDlg::AddCommand);
    auto* row = new QHBoxLayout;
    row->addWidget(target_, 1);
    row->addWidget(add);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(categories_);
    layout->addWidget(commands_);
    layout->addLayout(row);
    FillCommands(0);
    return page;
}

void ToolbarCustomizeDlg::FillToolBars() {
    // Keeps the clearing and re-ticking from firing itemChanged, which would show or hide
    // toolbars.
    QSignalBlocker quiet(toolBars_);
    toolBars_->clear();
    target_->clear();
    // A locked toolbar cannot be customised, hidden or reset: it is not listed.
    for (platform::ToolBar* toolBar : frame_.ToolBars()) {
        if (toolBar->IsLocked()) continue;
        auto* item = new QListWidgetItem(toolBar->windowTitle(), toolBars_);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(toolBar));
        // The item already exists, so ShowTick finds it by its pointer and ticks it.
        ShowTick(toolBar, !toolBar->isHidden());
        // The tick follows the toolbar however it is shown or hidden: a new
        // toolbar, for one, shows only once the window has laid it out.
        disconnect(toolBar, &QToolBar::visibilityChanged, this, nullptr);
        connect(toolBar, &QToolBar::visibilityChanged, this, [this, toolBar](bool shown) { ShowTick(toolBar, shown); });
        // The target list holds the same toolbars, in the same order, as the list above.
        target_->addItem(toolBar->windowTitle(), QVariant::fromValue<void*>(toolBar));
    }
}

void ToolbarCustomizeDlg::ShowTick(const platform::ToolBar* toolBar, bool shown) {
    QSignalBlocker quiet(toolBars_);
    for (int row = 0; row < toolBars_->count(); ++row)
        if (QListWidgetItem* item = toolBars_->item(row); ToolBarOf(item) == toolBar)
            item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
}

void ToolbarCustomizeDlg::FillCommands(int category) {
    commands_->clear();
    // An index outside the categories, such as -1 from an emptied combo box, leaves the list
    // empty.
    auto categories = Categories();
    if (category < 0 || category >= static_cast<int>(categories.size())) return;
    for (const auto& [id, name] : categories[category].commands) {
        auto* item = new QListWidgetItem(name, commands_);
        item->setData(Qt::UserRole, id);
    }
}

void ToolbarCustomizeDlg::NewToolBar() {
    // Numbered one past the current count of user toolbars: with two, the new one is "Custom 3".
    // The toolbars are saved only if creation succeeds, but the list is refilled either way.
    int number = static_cast<int>(frame_.UserToolBars().size()) + 1;
    if (frame_.CreateUserToolBar(QStringLiteral("Custom %1").arg(number))) frame_.SaveUserToolBars();
    FillToolBars();
}

void ToolbarCustomizeDlg::DeleteToolBar() {
    platform::ToolBar* toolBar = ToolBarOf(toolBars_->currentItem());
    // A resource id of 0 marks a toolbar the user made, and only such toolbars can be deleted.
    if (!toolBar || toolBar->ResourceId() != 0) return;
    frame_.RemoveToolBar(toolBar);
    frame_.SaveUserToolBars();
    FillToolBars();
}

void ToolbarCustomizeDlg::ResetToolBar() {
    platform::ToolBar* toolBar = ToolBarOf(toolBars_->currentItem());
    // Only toolbars with a resource have a layout to go back to. Nothing is saved here.
    if (toolBar && toolBar->ResourceId() != 0) toolBar->ResetToResource();
}

void ToolbarCustomizeDlg::AddCommand() {
    QListWidgetItem* item = commands_->currentItem();
    auto* toolBar = static_cast<platform::ToolBar*>(target_->currentData().value<void*>());
    if (!item || !toolBar) return;
    frame_.AddCommandButton(*toolBar, item->data(Qt::UserRole).toInt());
    // Only user toolbars are saved after a button is added. A resource toolbar's new button is not
    // saved here.
    if (toolBar->ResourceId() == 0) frame_.SaveUserToolBars();
}
