/*
 * Saves the open program through the editor and passes its name, folder and weekly days to
 * PublishUpdate::AfterSave, which gets the picture release and the transfer as callbacks and whose
 * result is returned.
 */
#include "halyard/console/updatecommand.h"

#include "corvane/publish/cdsptransferdlg.h"
#include "corvane/publish/publishupdate.h"
#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/programeditor.h"

namespace halyard {

bool UpdateCommand::Run(ProgramEditor& editor, tessel::CConsoleConfig& config, const Steps& steps)
{
    ProgramDocument& document = editor.Document();
    std::string folder;
    // Without an open program nothing is saved and AfterSave gets an empty folder.
    if (editor.ProgramOpen()) {
        // The weekly days shown are what is published: an off day set just
        // before Update would otherwise be lost with this save.
        editor.TakeWeekly();
        editor.SaveProgram();
        document.SetProgramChanged(false);
        folder = document.ProgramFolder();
    }
    corvane::PublishUpdate::Steps publish;
    publish.releasePicture = steps.releasePicture;
    publish.transfer = steps.transfer ? steps.transfer : &UpdateCommand::Transfer;
    // The weekly days are read from the document only now, after TakeWeekly has put the shown ones
    // there.
    return corvane::PublishUpdate::AfterSave(config, document.ProgramName(), folder,
                                             document.Schedule().strWeekly, publish);
}

// Unpacks the request into ExDspTransfer's positional arguments, so their order must follow that
// function.
void UpdateCommand::Transfer(const corvane::TransferRequest& request)
{
    corvane::ExDspTransfer(request.rootFolder, request.programName, request.groupFile,
                           request.webPort, 0, request.lastClient, request.programsFolder,
                           request.serverAddress);
}

} // namespace halyard
