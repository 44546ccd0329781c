#pragma once
#include <memory>
#include <string>
#include <vector>

namespace petri {

class GameObject;

// The objects of one loaded scene. Besides the loaded scene the world holds two more: the objects that
// survive loads, and the templates (never live: no lifecycle runs on them).
class Scene {
public:
    Scene(int index, std::string name, bool live) : _index(index), _name(std::move(name)), _live(live) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    bool IsLive() const { return _live; }
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

private:
    friend class World;
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);

    int _index;
    std::string _name;
    bool _live;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace petri
