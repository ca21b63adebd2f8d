#pragma once
// One step of a skeleton's animation, drawn: the same work for this tree's
// runtime and a34de3c's, behind one interface.
namespace bench {

class Stepper {
public:
    virtual ~Stepper() = default;
    // Advances every track a step, poses the skeleton and makes its draw list.
    virtual void step() = 0;
};

}  // namespace bench
