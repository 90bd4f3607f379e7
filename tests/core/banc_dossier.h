#pragma once
// A fresh temporary folder per test, removed with everything in it when the object goes.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace brivanto::banc {

class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "brivanto-essai-XXXXXX").string();
        chemin_ = ::mkdtemp(modele.data());
    }
    ~DossierTemporaire() {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

    // Names in the folder, so that a test sees any temporary file left behind.
    std::vector<std::string> noms() const {
        std::vector<std::string> sortie;
        for (const auto& entree : std::filesystem::directory_iterator(chemin_))
            sortie.push_back(entree.path().filename().string());
        std::sort(sortie.begin(), sortie.end());
        return sortie;
    }

private:
    std::filesystem::path chemin_;
};

} // namespace brivanto::banc
