#pragma once

#include "halyard/programs/layouttable.h"
#include "halyard/programs/openprogramstate.h"
#include "tessel/config/programname.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace halyard {

class ProgramSetupHost;

// The state and the checks of the program set-up dialog, without a window:
// mode 1 creates a group's program, mode 2 changes the open one. Messages go
// through the prompts seam; the dialog only mirrors the fields.
class NewProgramForm
{
    Q_DECLARE_TR_FUNCTIONS(halyard::NewProgramForm)

public:
    enum Mode
    {
        NewProgram = 1,
        ChangeProgram = 2
    };
    static constexpr int kMaxName = static_cast<int>(tessel::ProgramName::kMaxLength);
    static constexpr int kMinName = static_cast<int>(tessel::ProgramName::kMinLength);
    static constexpr const char* kVersion = "V1.09X";

    // root: the workspace root, ending with "/". The host may be null (no
    // schedule control to keep in step).
    NewProgramForm(std::string root, int mode, OpenProgramState& state, LayoutTable layouts,
                   ProgramSetupHost* host = nullptr);

    int GetMode() const { return mode_; }
    QString Title() const;

    const std::string& Name() const { return name_; }
    // Takes the typed name. A name over 30 characters is told about and cut:
    // true then, and the field should show Name() and get the focus.
    bool SetName(const std::string& name);
    bool NameTaken() const { return nameTaken_; }
    // Why name cannot be a program's (the dialog's own words); empty when it
    // can. halyardctl refuses names on its command lines with it.
    static QString NameProblem(const std::string& name);

    const std::vector<std::string>& Outputs() const { return outputs_; }
    const std::string& Output() const { return output_; }
    // Refills the resolution list for the output.
    void SetOutput(const std::string& output);
    const std::vector<std::string>& Resolutions() const { return resolutions_; }
    int ResolutionIndex() const { return resolutionIndex_; }
    void SetResolutionIndex(int index);
    std::string Resolution() const;

    const std::string& Delay1() const { return delay1_; }
    const std::string& Delay2() const { return delay2_; }
    void SetDelays(std::string delay1, std::string delay2);

    const LayoutTable& Layouts() const { return layouts_; }
    // The layouts offered: those before the first line with fewer than 15
    // fields. BadLayoutLine names that line.
    int LayoutChoices() const { return layoutChoices_; }
    std::optional<int> BadLayoutLine() const { return badLayoutLine_; }
    int ChosenLayout() const { return chosenLayout_; }
    void ChooseLayout(int layout);

    // OK: the checks and then the creation or the change. True when the
    // dialog closes with OK; false leaves it open (after a message, or a
    // Cancel to the overwrite question).
    bool Commit();

private:
    std::string FullPath(const std::string& name) const;
    bool Change(const ProgramSetup::Settings& settings, const std::string& label);
    void FillResolutions(bool preferOpenProgram);

    std::string root_;
    int mode_;
    OpenProgramState& state_;
    LayoutTable layouts_;
    ProgramSetupHost* host_;

    std::vector<std::string> entries_; // full paths in programs/ at opening
    std::string name_;
    bool nameTaken_ = true; // the empty name counts as taken
    std::vector<std::string> outputs_;
    std::string output_;
    std::vector<std::string> resolutions_;
    int resolutionIndex_ = 0;
    std::string delay1_ = "20";
    std::string delay2_ = "2";
    int layoutChoices_ = 0;
    std::optional<int> badLayoutLine_;
    int chosenLayout_ = -1;
};

} // namespace halyard
