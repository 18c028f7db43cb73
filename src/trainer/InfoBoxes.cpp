// The texts of the About box and of the licence agreement box.
#include "trainer/InfoBoxes.h"

#include <QStringList>

#include "content/Version.h"

namespace lumora {

// Both language versions are listed side by side in the same order, five lines each, so the box
// keeps one shape whichever language is picked; ByLanguage hands back the list for `language`.
InfoBox AboutBox(Language language) {
    const QStringList lines =
        ByLanguage(language,
                   QStringList{
                       QStringLiteral("Lumora, version ") + QLatin1String(kVersion),
                       QStringLiteral("A trainer and examiner for the navigation lights and day shapes of "
                                      "the COLREGs."),
                       QStringLiteral("Written by the Lumora developers."),
                       QStringLiteral("© 2026"),
                       QStringLiteral("Free software, released under the MIT licence."),
                   },
                   QStringList{
                       QStringLiteral("Lumora, версия ") + QLatin1String(kVersion),
                       QStringLiteral("Тренажёр для изучения и проверки знаний навигационных огней и дневных "
                                      "знаков по МППСС-72."),
                       QStringLiteral("Авторы: разработчики Lumora."),
                       QStringLiteral("© 2026"),
                       QStringLiteral("Свободная программа, распространяется по лицензии MIT."),
                   });
    // The version reaches the title and the first line through QLatin1String, so kVersion is read
    // as Latin-1 bytes. The lines are joined by a lone carriage return, which the message box also
    // takes as a line break: line1 CR line2 CR … line5.
    return {QStringLiteral(" Lumora v") + QLatin1String(kVersion), lines.join(u'\r'), BoxIcon::kInformation};
}

InfoBox LicenceBox(Language language) {
    // The empty QString in third place holds no text. Once the list is joined by CR LF, it yields
    // two line breaks in a row, which is the blank line parting the two paragraphs.
    const QStringList lines = ByLanguage(
        language,
        QStringList{
            QStringLiteral("     Lumora is free software under the MIT licence: you may use, copy, modify, "
                           "merge, publish, distribute, sublicense and sell copies of it free of charge."),
            QStringLiteral("The copyright notice and this permission notice must be kept in all copies or "
                           "substantial portions of the program."),
            QString(),
            QStringLiteral("     The program is provided \"as is\", without warranty of any kind, express or "
                           "implied."),
            QStringLiteral("The authors and copyright holders are not liable for any claim, damages or other "
                           "liability arising from the program or its use."),
        },
        QStringList{
            QStringLiteral("     Lumora — свободная программа, распространяемая по лицензии MIT: её "
                           "разрешается бесплатно использовать, копировать, изменять, объединять с другими "
                           "программами, публиковать, распространять, сублицензировать и продавать."),
            QStringLiteral("Во всех копиях или существенных частях программы должны сохраняться "
                           "уведомление об авторских правах и это разрешение."),
            QString(),
            QStringLiteral("     Программа предоставляется «как есть», без каких-либо гарантий, явных или "
                           "подразумеваемых."),
            QStringLiteral("Авторы и правообладатели не несут ответственности ни по каким искам, за ущерб "
                           "или иные убытки, возникшие из использования программы или связанные с ним."),
        });
    // This title follows the language, unlike the About box's fixed title. Both titles start with
    // a blank.
    const QString title = ByLanguage(language, QStringLiteral(" Licence agreement."),
                                     QStringLiteral(" Лицензионное соглашение."));
    // Five entries give four separators: line1 CR LF line2 CR LF CR LF line4 CR LF line5.
    return {title, lines.join(QStringLiteral("\r\n")), BoxIcon::kNone};
}

}  // namespace lumora
