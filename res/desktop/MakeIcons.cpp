// Writes the program's icon into a hicolor icon theme folder, <folder>/<size>x<size>/apps/<name>.png
// at each size the desktop asks for, from the same drawing as the windows' icon.
#include "platform/canvas/PngFile.h"
#include "res/images/BitmapArt.h"
#include "res/images/IconPainter.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <hicolor folder> <icon name>\n", argv[0]);
        return 2;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / square / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path path = folder / (std::string(argv[2]) + ".png");
        if (error || !WritePng(CBitmapArt::DrawIcon(size), CIconPainter::kTransparent, path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
