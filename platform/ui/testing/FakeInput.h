#pragma once

#include <wx/gdicmn.h>

// Gives the X server input as if from the keyboard and mouse, through its test extension, on
// GTK's own connection. Under Wayland the keys go to the X display that shows the compositor
// (its keyboard is the compositor's seat, WaylandCompositor), as the Wayland tests give them;
// the pointer is left alone there, since a client's places are its own and no screen's. wxUIActionSimulator
// sends the same requests but then pumps input events itself, so that a handler (and any modal loop it
// starts) would run inside a restricted yield that holds GTK's map, paint and focus events back; here the
// caller pumps as the program does.
class FakeInput
{
  public:
    // Moves the pointer to a screen point.
    static void MoveTo(const wxPoint& screen);
    // Presses or releases a mouse button (wxMOUSE_BTN_LEFT, _MIDDLE, _RIGHT).
    static void Button(int button, bool down);
    // Turns the mouse wheel by notches: positive towards the user (the view moves down),
    // negative away.
    static void Wheel(int notches);
    // Presses and releases a key with the modifiers held (wxMOD_CONTROL | wxMOD_SHIFT ...). key is
    // a WXK_ code or an ASCII character; an upper-case letter or a shifted sign adds Shift.
    static void Key(int key, int modifiers);
    // Presses and releases a key of a Japanese keyboard that has no wx code (XK_Zenkaku_Hankaku
    // ...) by its X key symbol; where the display's keyboard lacks it, a spare key is given it.
    static void JapaneseKey(unsigned long keySymbol);
    // Sends what is queued to the server and waits until it has taken it in.
    static void Sync();
    // Leaves the keyboard with no window until one is given it. An X server that a program
    // before left as it starts hands the keys to whatever window the pointer is over, so a window
    // would seem active while the pointer rests on it and lose its keys when the pointer moves.
    static void TakeKeyboardFromEveryWindow();
};
