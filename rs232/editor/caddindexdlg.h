#pragma once

#include "rs232/editor/addindexform.h"
#include "rs232/rs232_export.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Add index" window over AddIndexForm: it shows the form's fields and
// hands each button to it.

namespace rs232 {

class RS232_API CAddIndexDlg : public QDialog
{
    Q_OBJECT

public:
    CAddIndexDlg(CRS232IndexCtrl& list, bool addMode, QWidget* parent = nullptr);

    const AddIndexForm& Form() const { return m_form; }

private:
    void showForm();
    void takeFields();
    void placementChanged();
    void browse();
    void submit();

    AddIndexForm m_form;
    QLineEdit* m_index;
    QLineEdit* m_file;
    QRadioButton* m_simple;
    QRadioButton* m_custom;
    QComboBox* m_corner;
    QLineEdit* m_gap;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_alpha;
};

} // namespace rs232
