// The numbers of the book's messages that the reader shows or builds names from, in number order.
// Each is named once here; a message the code uses in two places has one name.
#pragma once

namespace lector {

constexpr int kMessageBookTitle = 1;        // the book's title, in the title strip and the farewell
constexpr int kMessageTitleArt = 2;         // the title screen's text
constexpr int kMessageFileError = 5;        // a file operation failed (notes)
constexpr int kMessagePressKey = 8;         // press a key (after an error)
constexpr int kMessageSaveFailed = 13;      // the colour settings were not saved
constexpr int kMessageLoadFailed = 14;      // the colour settings were not loaded
constexpr int kMessageCause = 15;           // the cause of a file error
constexpr int kMessageMarked = 16;          // the page is bookmarked
constexpr int kMessageUnmarked = 17;        // the bookmark is removed
constexpr int kMessageResume = 19;          // the question to resume at the bookmark
constexpr int kMessageKeyToGoOn = 20;       // a key to go on (also page −2's title strip)
constexpr int kMessageGoToTitle = 21;       // the go-to dialog's title
constexpr int kMessageStartPage = 24;       // the start page's label (title strip, print dialog)
constexpr int kMessagePageLabel = 25;       // the label before a page number
constexpr int kMessageAboutLabel = 26;      // the title strip's label on page −2
constexpr int kMessageBanner = 27;          // the banner drawn on page 2
constexpr int kMessageFarewellFirst = 28;   // the farewell's first part
constexpr int kMessageFarewellSecond = 29;  // the farewell's second part
constexpr int kMessageMenuTitle = 31;       // the title strip's middle box on pages −1 and 0
constexpr int kMessagePresets = 32;         // colour editor: the presets
constexpr int kMessageSettings = 33;        // colour editor: the settings
constexpr int kMessageSave = 34;            // colour editor: save
constexpr int kMessageLoad = 35;            // colour editor: load
constexpr int kMessageRandom = 36;          // colour editor: random colours
constexpr int kMessageChangeRow = 39;       // colour editor: change the row
constexpr int kMessageLeave = 40;           // colour editor: leave
constexpr int kMessagePictureSuffix = 41;   // book code + this names the picture file
constexpr int kMessageGoToPrompt = 42;      // the go-to dialog's prompt
constexpr int kMessageFirstPage = 44;       // print dialog: the first page
constexpr int kMessageLastPage = 45;        // print dialog: the last page
constexpr int kMessageStartPrinting = 46;   // print dialog: start
constexpr int kMessageTextRow = 47;         // colour editor: the text row
constexpr int kMessagePageRow = 48;         // colour editor: the page row
constexpr int kMessageSwap = 49;            // colour editor: swap
constexpr int kMessageDown = 50;            // colour editor: down
constexpr int kMessageUp = 51;              // colour editor: up
constexpr int kMessageRangeFrom = 57;       // print dialog: from
constexpr int kMessageRangeTo = 58;         // print dialog: to
constexpr int kMessageSendTo = 59;          // print dialog: send to
constexpr int kMessageToFile = 60;          // print dialog: to a file
constexpr int kMessageFileName = 61;        // print dialog: the file name
constexpr int kMessageSearchPrompt = 64;    // the search dialog's prompt
constexpr int kMessageStyleHeading = 66;    // the style list's heading
constexpr int kMessageTitleEnd = 77;        // follows the book's title in the farewell
constexpr int kMessageHeapAdvice = 78;      // advice when memory ran out
constexpr int kMessageSettingsFile = 79;    // the settings file's name
constexpr int kMessageStyleSample = 84;     // the style list's sample text
constexpr int kMessageChoices = 85;         // print dialog: the choices
constexpr int kMessageEnter = 86;           // print dialog: Enter
constexpr int kMessagePrinterDevice = 87;   // print dialog: the printer device's name
constexpr int kMessageKeys = 122;           // notes editor: the keys
constexpr int kMessageFreeSpace = 123;      // notes editor: the free space
constexpr int kMessageLowSpace = 128;       // notes editor: little space left
constexpr int kMessageSecondDiskPrefix = 129;  // the start of the second disk's picture file name
constexpr int kTitleModuleMessage =
    130;  // the title module, also the marker of the separate picture file's name
constexpr int kLastModuleMessage =
    133;  // the last fallback module when memory runs short; also the second disk's picture file
constexpr int kMessageEnlargedHelp = 135;       // the heading of the enlarged view's help panel
constexpr int kMessageEnlargedKeys = 136;       // the first of the enlarged view's key lines
constexpr int kFirstDeviceMessage = 210;        // the names of the devices a..p
constexpr int kFirstFootHelpMessage = 226;      // the lines across the foot of the screen
constexpr int kLastShortFootHelpMessage = 227;  // the last that fits on 200-line screens
constexpr int kLastFootHelpMessage = 229;       // the last of the foot lines
constexpr int kFirstSideHelpMessage = 230;      // the column right of the device lines
constexpr int kLastSideHelpMessage = 237;       // the last of the side column

}  // namespace lector
