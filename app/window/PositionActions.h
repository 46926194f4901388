// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "position/nmea/TGPSInfo.h"

#include <functional>

class QUrl;
class QWidget;

// What "Copy position" and "Open in map" do with a fix, wherever the user
// asks for them: the fix fields' menu and the Satellites window's buttons.
namespace PositionActions {

using UrlOpener = std::function<bool(const QUrl &)>;

// QDesktopServices::openUrl.
UrlOpener systemOpener();

// The position in decimal degrees on the clipboard, "48.117300, 11.516667".
void copyPosition(const TGPSInfo &fix);

// Opens the position on a map through `openUrl`. When nothing opens it, the
// map's address goes on the clipboard and a box over `parent` says so.
void openMap(const TGPSInfo &fix, const UrlOpener &openUrl, QWidget *parent);

} // namespace PositionActions
