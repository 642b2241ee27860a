/*
 * Lets a test see what an operation commits by keeping commits from being delivered and reading
 * them back from the saved queue.
 */
#include "support/CommitQueue.h"

#include "account/MgrData.h"
#include "account/MgrServerCommit.h"
#include "account/MgrServerConnect.h"
#include "engine/Application.h"

namespace TestSupport {

void HoldCommits()
{
    Game::MgrServerConnect::SetServerOffline(false);
    Engine::Application::SetSetting(Game::MgrServerConnect::ServerAddrSetting, "http://127.0.0.1:9/");
}

std::vector<Engine::Json> QueuedCommitActions()
{
    std::vector<Engine::Json> actions;
    const auto info = Game::MgrData::LoadData<Game::MgrServerCommit::CommitInfo>(Game::MgrServerCommit::CommitSavePath);
    if (info) {
        // Each saved commit carries its action as JSON text, parsed here; with no saved queue the
        // list stays empty.
        for (const auto& commit : info->dataList) {
            actions.push_back(Engine::ParseJson(commit.action));
        }
    }
    return actions;
}

} // namespace TestSupport
