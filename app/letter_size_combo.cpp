/*
 * Builds the letter-size combo as a widget action. Each toolbar that shows it gets its own
 * QComboBox from createWidget, and the action holds the one selected index that all of them
 * mirror. A user pick in any list updates selected_ and every list through SelectItem, then calls
 * onUserSelect.
 */
#include "app/letter_size_combo.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

// The toolbar list and the prototype list differ only in their last entry.
QStringList LetterSizeItems() { return {"10", "20", "25", "30", "35", "40", "45", "50", "+60"}; }

QStringList LetterSizePrototypeItems() { return {"10", "20", "25", "30", "35", "40", "45", "50", "60"}; }

LetterSizeCombo::LetterSizeCombo(QStringList items, int selected, QObject* parent)
    : QWidgetAction(parent), items_(std::move(items)), selected_(selected) {}

void LetterSizeCombo::SelectItem(int n) {
    // A negative index or one past the last entry leaves both selected_ and the lists unchanged.
    if (n < 0 || n >= GetCount()) return;
    selected_ = n;
    for (QComboBox* combo : Lists()) {
        // The combo's signals are blocked while its index is set, so syncing the lists emits no
        // change signals.
        QSignalBlocker quiet(combo);
        combo->setCurrentIndex(n);
    }
}

QList<QComboBox*> LetterSizeCombo::Lists() const {
    QList<QComboBox*> lists;
    // createdWidgets holds only what createWidget made, and each of those is a QComboBox.
    for (QWidget* widget : createdWidgets()) lists.push_back(static_cast<QComboBox*>(widget));
    return lists;
}

QWidget* LetterSizeCombo::createWidget(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(items_);
    // At least the usual width, and wide enough that the longest entry ("+60") shows whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setFixedWidth(std::max(kLetterSizeComboWidth, combo->sizeHint().width()));
    combo->setCurrentIndex(selected_);
    // activated fires only on a user pick, not on setCurrentIndex, so syncing the lists never
    // reaches onUserSelect.
    QObject::connect(combo, &QComboBox::activated, this, [this](int index) {
        SelectItem(index);
        if (onUserSelect) onUserSelect(index);
    });
    return combo;
}
