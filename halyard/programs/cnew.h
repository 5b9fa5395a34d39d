#pragma once

#include "halyard/programs/newprogramform.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace halyard {

// "New a group": creates a group's program (mode 1) or changes the settings
// of the open program (mode 2). A thin window over NewProgramForm; its
// results are left in the main window's open-program state.
class CNew : public QDialog
{
    Q_OBJECT
public:
    CNew(std::string root, int mode, OpenProgramState& state, LayoutTable layouts,
         ProgramSetupHost* host = nullptr, QWidget* parent = nullptr);

    const NewProgramForm& Form() const { return form_; }

public slots:
    void onOk();

private:
    void onNameEdited(const QString& text);
    void onOutputChanged(int index);
    void fillResolutions();

    NewProgramForm form_;
    QLineEdit* name_ = nullptr;
    QComboBox* output_ = nullptr;
    QComboBox* resolution_ = nullptr;
    QLineEdit* delay1_ = nullptr;
    QLineEdit* delay2_ = nullptr;
    QButtonGroup* layouts_ = nullptr;
};

} // namespace halyard
