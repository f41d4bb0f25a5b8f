// Picture ids of the help, About and designation-scheme windows.
#pragma once

#include <QString>

namespace info::pictures {

QString subject(int k);    // the ring pictures of the About window, 0..7 clockwise from the top left
QString ringFrame(int n);  // the eight frames of the turning ring, 0..7
QString ringDesign();      // the ring shown before the animation starts
QString helpIcon();
QString aboutIcon();
QString schemeIcon();

}  // namespace info::pictures
