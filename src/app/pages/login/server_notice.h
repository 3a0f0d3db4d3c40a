#pragma once

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo {

/// Opens the notice board as the login scene shows it, with the login server's answer, which may
/// be absent. In the game it is opened through `routes::openNoticeBoard`.
void updateNoticeGameStart(const Json& noticemsg, Callback closed);

}  // namespace vaxo
