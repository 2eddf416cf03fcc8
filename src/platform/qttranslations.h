#pragma once

// The station is a Chinese program whatever the machine's locale.

// Before the application object is made: has Qt's own idea of the system
// locale (which its file dialog's dates follow) read Chinese, while the C
// library keeps the machine's character set.
void preferChineseSystemLocale();

// After it is made: the default locale becomes zh_CN, and Qt's own Chinese
// texts (standard buttons 是/否/确定, file and font dialogs) are loaded from
// the translations installed with Qt (Debian: qt6-translations-l10n), with
// the few they lack (the file dialog's "Folder", the font styles). The C
// library's numbers stay "C", which libmpv needs. Gives false, with a
// warning, when Qt's translations cannot be loaded.
bool installQtTranslations();
