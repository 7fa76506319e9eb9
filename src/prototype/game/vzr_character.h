/// What staff members, monsters and human zones have in common: a name, a level and pictures.
#pragma once

#include "prototype/core/resources_manager.h"

namespace fc::prototype {

class VZRCharacter : public Component {
public:
    /// Takes the character pictures "<baseName>_0" and up as the frames of its animation.
    void SetSprites(std::string_view baseName);
    void PlayAnimation();
    void StopAnimation();

    static Sprite SetAppearanceImg(std::string_view pictureName) { return ResourcesManager::LoadSprite(pictureName); }
    static Sprite GetAppearanceSprite(const std::string& pictureName, const std::string& path);
    // Of the staff pictures and templates that the boot fetched; empty for a position that there is not.
    static Sprite LoadAndSetSprite(int imgIdx);
    static Template LoadObj(int imgIdx);

    std::string name;
    int level = 0;
    std::vector<Sprite> sprites;

protected:
    /// Puts a character of that class on a new object of its name, below the showing object with that tag.
    template <class T>
    static T& Spawn(const std::string& name, std::string_view parentTag) {
        T& character = NewFigure(name, parentTag).Add<T>();
        character.name = name;
        return character;
    }

private:
    static Object& NewFigure(const std::string& name, std::string_view parentTag);
};

}  // namespace fc::prototype
