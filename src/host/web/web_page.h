// What the web host asks of its page (web_page.js): drawing the canvas, the live region and the
// title, the user's storage, the audio context, the book chosen and the page's query.
#pragma once

#include <cstdint>

extern "C" {

// Sets the page up: the audio context (started on the first key or click), the book chooser,
// keeping the reader's files when the page is hidden or left, and the canvas's context menu.
void lector_web_start_page();
// Hides the browser's pointer over the canvas when the program draws its own (own not 0).
void lector_web_own_pointer(int own);
// Draws width × height RGBA pixels into the canvas, shown at cssWidth × cssHeight.
void lector_web_present(const std::uint8_t* rgba, int width, int height, int cssWidth,
                        int cssHeight);
// The page's room for the canvas, in CSS pixels.
int lector_web_room_width();
int lector_web_room_height();
// The text of the live region, and the document's title; UTF-8.
void lector_web_page_text(const char* text);
void lector_web_title(const char* text);
// Shows a line in place of the page's help (the program ended, or could not start); UTF-8.
void lector_web_notice(const char* text);
// Mounts the browser's storage on folder and starts reading it; ready once read.
void lector_web_mount_storage(const char* folder);
int lector_web_storage_ready();
// Writes what changed in the mounted folder back into the browser's storage.
void lector_web_sync_storage();
// The audio context's rate while it runs, 0 otherwise.
int lector_web_audio_rate();
// The folder of a book the user opened from the page, once: 1 and the folder in buffer.
int lector_web_take_book(char* buffer, int size);
// The page's query as lines, a name and its value after each other; the bytes it needs.
int lector_web_query(char* buffer, int size);
}
