#pragma once
// A whole house filled in as the investor does, in every window a project
// keeps: the deal and property details, the comparables and the picture,
// the kitchen, the four bathrooms and every other room, with choices,
// quantities, prices stepped by the arrows, ticks, amounts typed over the
// price list's, finishing touches, expenses and days.

#include <QString>

namespace rarizarez::test {

// A picture as wide as a house photo, in its own file in `folder`.
QString housePicture(const QString& folder);

// Fills the house of the running program; the file dialog of the house
// picture answers `picture`. Ends with the focus in a property detail.
void fillHouse(const QString& picture);

} // namespace rarizarez::test
