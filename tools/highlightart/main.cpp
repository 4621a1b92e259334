// trv_highlightgen --out FOLDER: writes the highlight art, catalogue and clips into the packed
// folder, with "ZBL/Manifest.json" listing each file's SHA-256; the same bytes every run.
// trv_highlightgen --check FOLDER: reads them all back with the game's readers and prints figures.

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "tools/highlightart/ArtCheck.h"
#include "tools/highlightart/ArtFiles.h"
#include "tools/highlightart/ClipArt.h"
#include "tools/highlightart/FigureArt.h"
#include "tools/highlightart/SceneArt.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "--out") != 0 && std::strcmp(argv[1], "--check") != 0)) {
        std::cerr << "usage: trv_highlightgen --out FOLDER | --check FOLDER\n";
        return 2;
    }
    const std::string folder = argv[2];
    try {
        if (std::strcmp(argv[1], "--check") == 0) {
            const ArtReport report = ArtCheck::Run(folder);
            std::cout << report.text;
            return report.faults == 0 ? 0 : 1;
        }
        ArtFiles files(folder);
        ClipArt::WriteAll(files);
        FigureArt::WriteAll(files);
        SceneArt::WriteAll(files);
        files.WriteManifest("ZBL/Manifest.json");
        std::cout << "trv_highlightgen: " << files.digests().size() << " files in " << folder << "/ZBL\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "trv_highlightgen: " << error.what() << "\n";
        return 1;
    }
}
