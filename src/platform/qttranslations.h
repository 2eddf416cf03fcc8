#pragma once

// Loads Qt's own Chinese texts (standard buttons 是/否/确定, file dialogs)
// from the translations installed with Qt (Debian: qt6-translations-l10n)
// into the running application. Gives false, with a warning, when they
// cannot be loaded; Qt's texts then stay English.
bool installQtTranslations();
