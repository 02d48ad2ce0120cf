#pragma once
// A dialog laid out from a dialog template in dialog units, run modally
// through the application's dialog runner (which tests replace). A push
// button that has the focus answers Enter, default button or not.

#include <QDialog>
#include <map>

#include "resources/dialogs.h"

namespace platform {

class Dialog : public QDialog {
public:
    // Without a parent the dialog belongs to the main window.
    explicit Dialog(int templateId, QWidget* parent = nullptr);

    // Initialises the dialog, then runs it; IDOK or IDCANCEL.
    int DoModal();
    QWidget* GetDlgItem(int id) const;

protected:
    // Runs before the dialog shows.
    virtual void OnInitDialog() {}
    void keyPressEvent(QKeyEvent* event) override;
    // Puts `control` where the template's control number `index` goes.
    void PlaceControl(size_t index, QWidget* control);
    const res::DialogTemplate& Template() const { return template_; }

private:
    QRect ToPixels(int x, int y, int cx, int cy) const;

    res::DialogTemplate template_;
    std::map<int, QWidget*> items_;
};

}  // namespace platform
