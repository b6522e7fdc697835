#pragma once
// The game's ready-made dialogs. Each is built on a panel image of the first image bank, with the
// dialog shadow (3, 3, 0.4), the caption in the 20-pixel TrueType font with a text shadow
// (1, 1, 0.6) and no highlight line, and is returned started (open): the owner polls Manage()
// and draws it. The logic timer is reset afterwards so that building it is not caught up.

#include <memory>
#include <string>

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;

// Name entry on "input": at most 14 characters, the 11 characters " | * \ / : ; ~ ? < > banned,
// accented letters allowed, ".." never formed; OK alone or OK and Cancel.
std::shared_ptr<TDialogTextInput> CreateTextInputDialog(int withCancel, const std::string& caption);
// A red message on "inputlong"; the error box of the text dialogs.
std::shared_ptr<TDialogOK> CreateErrorDialog(const std::string& text);
// A white message on "input".
std::shared_ptr<TDialogOK> CreateMessageDialog(const std::string& text);
// A white message on "inputlong".
std::shared_ptr<TDialogOK> CreateLongMessageDialog(const std::string& text);
// A question on "inputlong" with Yes and No 50 pixels apart; the key tables are flushed first.
std::shared_ptr<TDialogYesNo> CreateYesNoDialog(const std::string& text);
