#pragma once

#include "support/RunQuietly.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Zalvoria::Testing {

// The pages of a PDF file as PNG images beside it, which poppler's pdftoppm makes at
// `dpi`, in the order of the pages.
inline std::vector<std::string> pdfPages(const std::string& pdf, int dpi)
{
    const std::string prefix = pdf + "-page";
    EXPECT_EQ(runQuietly({ZALMENU_PDFTOPPM, "-r", std::to_string(dpi), "-png", pdf, prefix},
                  std::chrono::seconds(120)),
        0)
        << "pdftoppm failed on " << pdf;
    std::vector<std::string> pages;
    const std::filesystem::path folder = std::filesystem::path(pdf).parent_path();
    const std::string stem = std::filesystem::path(prefix).filename().string() + "-";
    for (const std::string& name : TempDir::entriesOf(folder.string())) {
        if (name.rfind(stem, 0) == 0)
            pages.push_back((folder / name).string());
    }
    // page-1.png to page-9.png, or page-01.png on for ten pages or more.
    std::sort(pages.begin(), pages.end());
    return pages;
}

// The text of a PDF file as poppler's pdftotext reads it, each page ending in a form
// feed.
inline std::string pdfText(const std::string& pdf)
{
    const std::string text = pdf + ".txt";
    EXPECT_EQ(runQuietly({ZALMENU_PDFTOTEXT, pdf, text}, std::chrono::seconds(60)), 0) << "pdftotext failed";
    return readBytes(text);
}

} // namespace Zalvoria::Testing
