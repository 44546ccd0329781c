#pragma once
#include <memory>
#include <string>

namespace petri {

// Base of everything that can be destroyed and referred to weakly: game objects and components.
class Object {
public:
    Object() : _handle(std::make_shared<Object*>(this)) {}
    // A copy is a new object: it shares the name, never the identity.
    Object(const Object& other) : _handle(std::make_shared<Object*>(this)), _name(other._name) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_handle = nullptr; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Set once Destroy was asked for; the object still exists until the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // Named so that game classes stay free to have a Handle() of their own.
    const std::shared_ptr<Object*>& RefHandle() const { return _handle; }

private:
    friend class World;
    std::shared_ptr<Object*> _handle;
    std::string _name;
    bool _destroying = false;
};

}  // namespace petri
