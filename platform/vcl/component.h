// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The root of the window layer's object model: every control and form is a
// component that its owner destroys with itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TObject {
  public:
    virtual ~TObject() = default;
};

// An event handler: a method of the form that takes the control that fired.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    // The owned components in the order of their creation.
    const std::vector<TComponent*>& Components() const { return owned_; }

    // The designer's name of the component, such as "Edit3".
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

  protected:
    // Destroys the owned components, last created first.
    void DestroyComponents();

  private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
    std::string name_;
};
