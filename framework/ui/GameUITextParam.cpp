/*
 * Bundles a format with its arguments and leaves translation to the moment of use, so one stored
 * parameter can be shown again in another language.
 */
#include "framework/ui/GameUITextParam.h"

#include "account/MgrLang.h"

namespace Utility {

GameUITextParam GameUITextParam::Create(std::optional<std::string> format, TextArg rep1, TextArg rep2, TextArg rep3)
{
    GameUITextParam p;
    p.repFormat = std::move(format);
    p.rep1 = std::move(rep1);
    p.rep2 = std::move(rep2);
    p.rep3 = std::move(rep3);
    return p;
}

std::string GameUITextParam::ToString() const
{
    // An absent format counts as an empty one.
    return TextFormat::Localize(repFormat.value_or(""), {rep1, rep2, rep3}, Game::MgrLang::GetDesc);
}

GameUITextParam::operator TextArg() const { return TextParam{repFormat.value_or(""), {rep1, rep2, rep3}}; }

} // namespace Utility
