// The two information boxes of the Help menu: About and the licence agreement.
#pragma once

#include <QString>

#include "content/Language.h"
#include "trainer/Interaction.h"

namespace lumora {

struct InfoBox {
    QString title;
    QString text;
    BoxIcon icon;
};

// The About box: the information icon, the title " Lumora v" and the version and five lines
// joined by a carriage return alone.
InfoBox AboutBox(Language language);

// The licence agreement box: no icon, four lines joined by CR LF with an empty
// line between the second and the third; lines 1 and 3 begin with five blanks.
InfoBox LicenceBox(Language language);

}  // namespace lumora
