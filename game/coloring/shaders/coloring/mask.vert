#version 300 es
// The colour layer of a coloring picture: one quad over the whole picture.
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;

in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;

out vec2 v_UV;

void main() {
    v_UV = a_UV;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
