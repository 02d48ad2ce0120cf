#pragma once
// The letter-size combo of the toolbars (command 37786): a drop-down list
// whose selected index is the size of newly typed letters. Every toolbar
// placement is its own combo; the main frame keeps their selections alike.

#include <QStringList>
#include <QWidgetAction>
#include <functional>

#include "shaper/letter_size.h"

class QComboBox;

inline constexpr int kLetterSizeComboWidth = 50;  // the narrowest it gets
inline constexpr int kLetterSizeDefaultIndex = 4;    // "35"
inline constexpr int kLetterSizePrototypeIndex = 3;  // "30", the customisation dialog's copy

// The toolbar's entries ("10" to "50", "+60") and those of the copy the
// customisation dialog offers (ending in "60").
QStringList LetterSizeItems();
QStringList LetterSizePrototypeItems();

// The shapers read the selected index through shaper::LetterSizeSelector.
class LetterSizeCombo : public QWidgetAction, public shaper::LetterSizeSelector {
public:
    LetterSizeCombo(QStringList items, int selected, QObject* parent);

    int GetCurSel() const { return selected_; }
    int SelectedIndex() const override { return selected_; }
    int GetCount() const { return static_cast<int>(items_.size()); }
    const QStringList& Items() const { return items_; }
    // Shows entry n in every list of this combo without notifying; an index
    // past the entries changes nothing.
    void SelectItem(int n);
    // The lists on show, one per toolbar that holds this combo.
    QList<QComboBox*> Lists() const;

    // Called when the user picks an entry.
    std::function<void(int index)> onUserSelect;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QStringList items_;
    int selected_;
};
