#pragma once

#include <vector>

#include "server/web/call.h"

// The paths of the web service, a group to a file. web_service.cpp lists the groups.
namespace pomvale::server {

using Routes = std::vector<Route>;

/// The category file and the broadcast text.
Routes textRoutes();
/// Uploaded pictures, and the posts of scores, levels and awards.
Routes sharingRoutes();
/// Profile pictures and the look-ups of a user's name and picture.
Routes profileRoutes();
/// Looking a gift code up.
Routes giftCodeRoutes();
/// The lottery's tickets and prize pictures, and the advent calendar.
Routes rewardRoutes();
/// Saving, publishing, browsing and rating player-made levels.
Routes levelRoutes();
/// Coin challenges between players, and the daily challenges.
Routes challengeRoutes();
/// The pictures of the market room's screens.
Routes marketRoutes();
/// Trust points between marketplace traders.
Routes trustRoutes();
/// Suspending an account.
Routes adminRoutes();

}  // namespace pomvale::server
