/*
 * Defines the shared toolkit objects: the two image banks and the click helper exist from static
 * initialisation, while every font pointer stays null until assigned.
 */
#include "toolkit/toolkit_globals.h"

#include "platform/render.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/game_image.h"
#include "toolkit/ql_mouse.h"

std::shared_ptr<TImageBank> ImageBank = std::make_shared<TImageBank>();
std::shared_ptr<TImageBank> WallBank = std::make_shared<TImageBank>();
std::shared_ptr<QLMouse> ClickMouse = std::make_shared<QLMouse>();

std::shared_ptr<TBitmapFont> BitmapFont13, BitmapFont16, BitmapFont20, BitmapFont25, BitmapFont45;

std::shared_ptr<platform::ImageFont> TextFont16, TextFont18, TextFont20, TextFont25, TextFont34;
